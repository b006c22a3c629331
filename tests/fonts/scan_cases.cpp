// Prints the scan test's cases (its table and random data, with what each
// decoder must read) for the print-path test, which feeds them to Calc: one
// tab-separated line per case, byte strings in hex.
//
//   function  family  check  input  zbar-type  zbar-settings  zbar-text
//   add-on  zxing-format  zxing-options  zxing-text  zxing-reads
//
// check is "decoders" or "zint"; settings and options are space-separated.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "glyphs/glyphs.h"
#include "tests/scan/symbologies.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  return out;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: barfont_scan_cases RANDOM_PER_FUNCTION SEED\n", stderr);
    return 2;
  }
  const int randomCount = std::atoi(argv[1]);
  const unsigned seed = unsigned(std::strtoul(argv[2], nullptr, 10));
  using barfont::scan::Check;
  for (const barfont::scan::Symbology& symbology : barfont::scan::Symbologies()) {
    const barfont::glyphs::Family* family = barfont::glyphs::FamilyOfFunction(symbology.function);
    if (family == nullptr) {
      std::fprintf(stderr, "barfont_scan_cases: no font family for %s\n", symbology.function);
      return 1;
    }
    std::mt19937 random(seed + std::hash<std::string>{}(symbology.function) % 1000);
    const bool decoders = symbology.check == Check::kDecoders;
    for (const barfont::scan::Case& c : barfont::scan::CasesOf(symbology, random, randomCount)) {
      std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%d\n", symbology.function,
                  std::string(family->id).c_str(), decoders ? "decoders" : "zint",
                  Hex(c.input).c_str(), symbology.zbarType, Joined(symbology.zbarSettings).c_str(),
                  Hex(c.zbar).c_str(), c.addOn.c_str(), symbology.zxingFormat,
                  Joined(symbology.zxingOptions).c_str(), Hex(c.zxing).c_str(), c.zxingReads ? 1 : 0);
    }
  }
  return 0;
}
