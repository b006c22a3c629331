// Prints the scan test's cases (its table and random data, with what each
// decoder must read) for the print-path test, which feeds them to Calc: one
// tab-separated line per case, byte strings in hex.
//
//   function  family  check  input  zbar-type  zbar-settings  zbar-text
//   add-on  zxing-format  zxing-options  zxing-text  zxing-reads  zbar-reads
//   zint-rows
//
// check is "decoders" or "zint"; settings and options are space-separated.
// zint-rows, given ZINT: for Postnet and MSI, zint's symbol of the same data
// as rows of modules ('1' dark) separated by "/" (Postnet: the tops of the
// tall bars over all bars). With --inputs, the cases of the inputs given on
// standard input instead. The GS1128 cases (the extension's own function)
// follow the catalogue's: ZXing must see GS1 content, both decoders the
// transmitted elements.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "glyphs/glyphs.h"
#include "tests/scan/gs1_cases.h"
#include "tests/scan/symbologies.h"
#include "tests/scan/tools.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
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

// zint's rows for a Postnet or MSI case. zint computes an MSI check digit of
// its own otherwise (counting positions from the other end); it is given the
// data and the FontString's check digit.
std::string ZintRowsOf(const std::string& zint, const barfont::scan::Symbology& symbology,
                       const std::string& input) {
  const std::string digits = barfont::scan::DigitsOf(input);
  std::optional<std::vector<std::string>> rows;
  if (symbology.function == std::string("POSTNET")) {
    rows = barfont::scan::ZintRows(zint, {"-b", "40"}, digits);
  } else {
    const barfont::FunctionRow* row = barfont::FindFunction(symbology.function);
    if (row == nullptr || !row->InLegacyCatalogue()) return "";
    const barfont::EntryFunction entry = row->entryPoint;
    char fontString[BARFONT_BUFFER_SIZE] = {};
    entry(fontString, input.c_str());
    const size_t length = std::strlen(fontString);
    if (length < 3) return "";
    rows = barfont::scan::ZintRows(zint, {"-b", "47"}, digits + fontString[length - 3]);
  }
  std::string out;
  for (const std::string& row : rows.value_or(std::vector<std::string>{}))
    out += (out.empty() ? "" : "/") + row;
  return out;
}

// One case's line; false when the function has no font family.
bool PrintCase(const barfont::scan::Symbology& symbology, const barfont::scan::Case& c,
               const std::string& zint) {
  const barfont::FunctionRow* row = barfont::FindFunction(symbology.function);
  const barfont::glyphs::Family* family =
      row != nullptr ? barfont::glyphs::FindFamily(row->glyphFamily) : nullptr;
  if (family == nullptr) {
    std::fprintf(stderr, "barfont_scan_cases: no font family for %s\n", symbology.function);
    return false;
  }
  const bool decoders = symbology.check == barfont::scan::Check::kDecoders;
  const std::string zintRows = decoders || zint.empty() ? "" : ZintRowsOf(zint, symbology, c.input);
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%d\t%d\t%s\n", symbology.function,
              std::string(family->id).c_str(), decoders ? "decoders" : "zint", Hex(c.input).c_str(),
              symbology.zbarType, Joined(symbology.zbarSettings).c_str(), Hex(c.zbar).c_str(),
              c.addOn.c_str(), symbology.zxingFormat, Joined(symbology.zxingOptions).c_str(),
              Hex(c.zxing).c_str(), c.zxingReads ? 1 : 0, c.zbarReads ? 1 : 0, zintRows.c_str());
  return true;
}

void PrintGs1128Case(const barfont::scan::Gs1Case& c) {
  const std::string transmitted = c.Transmitted();
  std::printf("GS1128\tcode128\tdecoders\t%s\tCODE-128\tcode128.enable\t%s\t\tCode128 GS1\t"
              "--formats Code128 --content-type\t%s\t1\t1\t\n",
              Hex(c.Bracketed()).c_str(), Hex(transmitted).c_str(), Hex(transmitted).c_str());
}

// ITF-14 (the extension's own too): both decoders read the GTIN-14, check
// digit included, as a 14-digit Interleaved 2 of 5.
void PrintItf14Case(const std::string& input) {
  const barfont::Encoding result = barfont::EncodeItf14(input.c_str(), nullptr);
  if (result.Refused()) return;
  const std::string gtin = result.carried;
  std::printf(
      "ITF14\titf14\tdecoders\t%s\tI2/5\ti25.enable\t%s\t\tITF\t--formats ITF\t%s\t1\t1\t\n",
      Hex(input).c_str(), Hex(gtin).c_str(), Hex(gtin).c_str());
}

// --inputs: a case for each line "FUNCTION<tab>INPUT-IN-HEX" of standard input.
int PrintCasesOfInputs(const std::string& zint) {
  char line[1024];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    const std::string text(line, std::strcspn(line, "\r\n"));
    const size_t tab = text.find('\t');
    const barfont::scan::Symbology* found = nullptr;
    for (const barfont::scan::Symbology& symbology : barfont::scan::Symbologies())
      if (tab != std::string::npos && text.compare(0, tab, symbology.function) == 0 &&
          std::strlen(symbology.function) == tab)
        found = &symbology;
    std::string input;
    const std::string hex = tab == std::string::npos ? "" : text.substr(tab + 1);
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      input += char(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    if (found == nullptr || hex.size() % 2 != 0) {
      std::fprintf(stderr, "barfont_scan_cases: not FUNCTION<tab>HEX: %s\n", text.c_str());
      return 2;
    }
    if (!PrintCase(*found, barfont::scan::CaseOf(*found, input), zint)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && argc <= 3 && std::string(argv[1]) == "--inputs")
    return PrintCasesOfInputs(argc == 3 ? argv[2] : "");
  if (argc != 3 && argc != 4) {
    std::fputs("usage: barfont_scan_cases RANDOM_PER_FUNCTION SEED [ZINT]\n"
               "       barfont_scan_cases --inputs [ZINT] < FUNCTION<tab>HEX lines\n",
               stderr);
    return 2;
  }
  const std::string zint = argc == 4 ? argv[3] : "";
  const int randomCount = std::atoi(argv[1]);
  const unsigned seed = unsigned(std::strtoul(argv[2], nullptr, 10));
  for (const barfont::scan::Symbology& symbology : barfont::scan::Symbologies()) {
    std::mt19937 random(seed + std::hash<std::string>{}(symbology.function) % 1000);
    for (const barfont::scan::Case& c : barfont::scan::CasesOf(symbology, random, randomCount))
      if (!PrintCase(symbology, c, zint)) return 1;
  }
  std::mt19937 random(seed + 17);
  for (const barfont::scan::Gs1Case& c : barfont::scan::Gs1CasesOf(random, randomCount))
    PrintGs1128Case(c);
  for (const char* gtin : {"1234567890123", "0 0614141 00001", "12345678901231"})
    PrintItf14Case(gtin);
  for (int i = 0; i < randomCount; ++i) {
    std::string digits;
    for (int d = 0; d < 13; ++d) digits += char('0' + random() % 10);
    PrintItf14Case(digits);
  }
  return 0;
}
