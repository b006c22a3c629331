// barfont: a host of its own for the add-in library. It finds the worksheet
// functions through the catalogue, as a spreadsheet does, and calls their
// entry points with 256-byte buffers.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "addin/entry_points.h"
#include "barfont/addin.h"
#include "cli/command_functions.h"
#include "cli/latin1.h"
#include "glyphs/glyphs.h"
#include "text/work_string.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

constexpr char kUsage[] =
    "usage: barfont [--latin1 | --hex] FUNCTION [TEXT...]\n"
    "       barfont --svg FUNCTION TEXT\n"
    "       barfont --glyphs FAMILY\n"
    "       barfont --list | --help | --version\n"
    "\n"
    "Prints the FontString of each TEXT, one line each. Without TEXT, encodes\n"
    "each line of standard input. FUNCTION is a worksheet function name, in any\n"
    "case (ean13, Code128). Options go before FUNCTION; every argument after it\n"
    "is a TEXT.\n"
    "\n"
    "  --list     list the functions: name, entry point and description\n"
    "  --latin1   print the FontStrings' bytes as they are\n"
    "  --hex      print the FontStrings' bytes in hex\n"
    "  --svg      write an SVG of the barcode that TEXT's FontString draws\n"
    "  --glyphs   print the bars of every glyph of a font family as JSON\n"
    "             (code39, code128, i2of5, codabar, postnet, msi, eanupc)\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "Exit status: 0 when every text was encoded, 1 when any was refused or\n"
    "invalid, 2 for a usage error.\n";

enum class Output { kUtf8, kLatin1, kHex, kSvg };

struct Function {
  std::string hostName;
  std::string entryName;
  std::string description;
  barfont::EntryFunction entry;
};

// What the catalogue offers and this library has built, in catalogue order.
std::vector<Function> DiscoverFunctions() {
  std::vector<Function> functions;
  uint16_t count = 0;
  GetFunctionCount(&count);
  for (uint16_t index = 0; index < count; ++index) {
    char entryName[BARFONT_BUFFER_SIZE], hostName[BARFONT_BUFFER_SIZE];
    char name[BARFONT_BUFFER_SIZE], description[BARFONT_BUFFER_SIZE];
    uint16_t params = 0;
    uint32_t types[2] = {0, 0};
    GetFunctionData(&index, entryName, &params, types, hostName);
    const uint16_t result = 0;
    GetParameterDescription(&index, &result, name, description);
    if (barfont::EntryFunction entry = barfont::FindEntryPoint(entryName))
      functions.push_back({hostName, entryName, description, entry});
  }
  for (const barfont::cli::CommandFunction& f : barfont::cli::CommandFunctions())
    functions.push_back({f.hostName, "-", f.description, f.entry});
  return functions;
}

std::string Render(std::string_view fontString, Output output) {
  switch (output) {
    case Output::kLatin1: return std::string(fontString);
    case Output::kHex: return barfont::cli::ToHex(fontString);
    case Output::kUtf8:
    case Output::kSvg: break;
  }
  return barfont::cli::Latin1ToUtf8(fontString);
}

class Encoder {
 public:
  Encoder(const Function& function, Output output, FILE* out)
      : function_(function), output_(output), out_(out) {}

  // Encodes one text and prints its line; false when it gave no FontString.
  bool Encode(std::string_view utf8, const std::string& where) {
    std::string reason;
    const std::optional<std::string> input = barfont::cli::Utf8ToLatin1(utf8, reason);
    std::string fontString;
    if (!input) {
      std::fprintf(stderr, "barfont: %s: %s\n", where.c_str(), reason.c_str());
    } else {
      char result[BARFONT_BUFFER_SIZE];
      function_.entry(result, input->c_str());
      fontString = result;
      const char* refusal = barfont::cli::RefusalOf(function_.entry);
      if (fontString.empty() && refusal != nullptr)
        std::fprintf(stderr, "barfont: %s: %s\n", where.c_str(), refusal);
      else if (fontString.empty())
        std::fprintf(stderr, "barfont: %s: %s gives no barcode for this text\n", where.c_str(),
                     function_.hostName.c_str());
    }
    const std::string line = Render(fontString, output_) + "\n";
    std::fwrite(line.data(), 1, line.size(), out_);
    return !fontString.empty();
  }

 private:
  const Function& function_;
  Output output_;
  FILE* out_;
};

// The library may write to standard output (the EAN-8 refusal message). The
// FontString stream keeps a descriptor of its own, and the process's standard
// output goes to /dev/null, so that line N of our output answers input N.
FILE* TakeOverStandardOutput() {
  std::fflush(stdout);
  const int own = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (own < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) return nullptr;
  close(null);
  return fdopen(own, "w");
}

// The barcode of one text, drawn from the glyphs of its function's font.
int WriteSvg(const Function& function, std::string_view utf8, FILE* out) {
  std::string reason;
  const std::optional<std::string> input = barfont::cli::Utf8ToLatin1(utf8, reason);
  if (!input) {
    std::fprintf(stderr, "barfont: %s\n", reason.c_str());
    return kExitRefused;
  }
  char result[BARFONT_BUFFER_SIZE];
  result[0] = '\0';
  function.entry(result, input->c_str());
  const barfont::glyphs::Family* family = barfont::glyphs::FamilyOfFunction(function.hostName);
  if (const auto* command = barfont::cli::FindCommandFunction(function.hostName))
    family = barfont::glyphs::FindFamily(command->family);
  const char* refusal = barfont::cli::RefusalOf(function.entry);
  if (result[0] == '\0' && refusal != nullptr) {
    std::fprintf(stderr, "barfont: %s\n", refusal);
    std::fclose(out);
    return kExitRefused;
  }
  if (result[0] == '\0' || family == nullptr) {
    std::fprintf(stderr, "barfont: %s gives no barcode for this text\n", function.hostName.c_str());
    std::fclose(out);
    return kExitRefused;
  }
  const std::string svg = barfont::glyphs::SvgOf(*family, result);
  std::fwrite(svg.data(), 1, svg.size(), out);
  return std::fclose(out) == 0 ? kExitOk : kExitRefused;
}

int DumpGlyphs(const char* id) {
  const barfont::glyphs::Family* family = barfont::glyphs::FindFamily(id);
  if (family == nullptr) {
    std::fprintf(stderr, "barfont: unknown font family '%s'\n", id);
    return kExitUsage;
  }
  std::fputs(barfont::glyphs::GlyphsJson(*family).c_str(), stdout);
  return kExitOk;
}

int List(const std::vector<Function>& functions) {
  for (const Function& f : functions)
    std::printf("%-12s %-14s %s\n", f.hostName.c_str(), f.entryName.c_str(),
                f.description.c_str());
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  Output output = Output::kUtf8;
  int arg = 1;
  for (; arg < argc && argv[arg][0] == '-' && argv[arg][1] == '-'; ++arg) {
    const std::string_view option = argv[arg];
    if (option == "--help") {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
    if (option == "--version") {
      std::printf("barfont %s\n", BARFONT_VERSION);
      return kExitOk;
    }
    if (option == "--list") return List(DiscoverFunctions());
    if (option == "--glyphs") {
      if (argc != arg + 2) {
        std::fprintf(stderr, "barfont: --glyphs takes one FAMILY\n%s", kUsage);
        return kExitUsage;
      }
      return DumpGlyphs(argv[arg + 1]);
    }
    if (option == "--svg") {
      if (argc != arg + 3) {
        std::fprintf(stderr, "barfont: --svg takes a FUNCTION and one TEXT\n%s", kUsage);
        return kExitUsage;
      }
      output = Output::kSvg;
      continue;
    }
    if (option == "--latin1") {
      output = Output::kLatin1;
    } else if (option == "--hex") {
      output = Output::kHex;
    } else {
      std::fprintf(stderr, "barfont: unknown option '%s'\n%s", argv[arg], kUsage);
      return kExitUsage;
    }
  }
  if (arg == argc) {
    std::fprintf(stderr, "barfont: no FUNCTION given\n%s", kUsage);
    return kExitUsage;
  }

  const std::vector<Function> functions = DiscoverFunctions();
  const Function* function = nullptr;
  for (const Function& f : functions)
    if (barfont::SameIgnoringCase(f.hostName, argv[arg])) function = &f;
  if (function == nullptr) {
    std::fprintf(stderr, "barfont: unknown function '%s' (see barfont --list)\n", argv[arg]);
    return kExitUsage;
  }
  ++arg;

  FILE* out = TakeOverStandardOutput();
  if (out == nullptr) {
    std::perror("barfont: standard output");
    return kExitRefused;
  }
  if (output == Output::kSvg) return WriteSvg(*function, argv[arg], out);
  Encoder encoder(*function, output, out);
  bool allEncoded = true;
  if (arg < argc) {
    for (int first = arg; arg < argc; ++arg)
      allEncoded &= encoder.Encode(argv[arg], "argument " + std::to_string(arg - first + 1));
  } else {
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      allEncoded &= encoder.Encode(line, "line " + std::to_string(number));
    }
  }
  if (std::fclose(out) != 0) return kExitRefused;
  return allEncoded ? kExitOk : kExitRefused;
}
