#include "cli/options.h"

#include <utility>

#include "glyphs/glyphs.h"

namespace barfont::cli {

namespace {

const char kUsageBeforeFamilies[] =
    "usage: barfont [--latin1 | --hex] [--strict] [--arg VALUE...] FUNCTION [TEXT...]\n"
    "       barfont --read [--latin1 | --hex] FUNCTION [TEXT...]\n"
    "       barfont [--strict] [--arg VALUE...] --svg FUNCTION TEXT\n"
    "       barfont --glyphs FAMILY\n"
    "       barfont --list | --help | -h | --version\n"
    "\n"
    "Prints the FontString of each TEXT, one line each. Without TEXT, encodes\n"
    "each line of standard input. FUNCTION is a worksheet function name, in any\n"
    "case (ean13, Code128). Options go before FUNCTION; every argument after it\n"
    "is a TEXT. A text of 256 bytes or more is refused (a cell never passes one).\n"
    "When a barcode will scan as other than the text typed, a warning on\n"
    "standard error says what it will scan as.\n"
    "\n"
    "The 2D functions (QRCODE, DATAMATRIX, AZTEC, GS1QRCODE, GS1DATAMATRIX)\n"
    "take UTF-8 text of any length. Each FontString is lines of glyphs of the\n"
    "font barfont Matrix; each text prints as its lines and then an empty line,\n"
    "a refused text as the empty line alone.\n"
    "\n"
    "  --list     list the functions: name, entry point and description\n"
    "  --latin1   print the bytes as they are\n"
    "  --hex      print the bytes in hex\n"
    "  --strict   refuse each text that would give a warning\n"
    "  --arg VALUE  an optional argument of the function, in order after the\n"
    "             text (an empty VALUE leaves one out): QRCODE error correction\n"
    "             L, M, Q or H, then version 1-40; DATAMATRIX size ROWSxCOLUMNS;\n"
    "             AZTEC error correction percent 10, 23, 36 or 50; ISSN variant\n"
    "             00-99; IMB routing code; GS1DIGITALLINK stem\n"
    "  --read     print what a scanner reads from each text's barcode\n"
    "  --svg      write an SVG of the barcode that TEXT's FontString draws\n"
    "  --glyphs   print the bars of every glyph of a font family as JSON\n";
const char kUsageAfterFamilies[] =
    "  -h, --help show this help\n"
    "  --version  show the version\n"
    "  --         end of the options\n"
    "\n"
    "Exit status: 0 when every text was encoded (or read), 1 when any was\n"
    "refused or invalid or a read or write failed, 2 for a usage error.\n";

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::kEncode: return "encoding";
    case Mode::kRead: return "--read";
    case Mode::kSvg: return "--svg";
    case Mode::kGlyphs: return "--glyphs";
    case Mode::kList: return "--list";
    case Mode::kHelp: return "--help";
    case Mode::kVersion: return "--version";
  }
  return "";
}

std::optional<Options> Fail(std::string& error, std::string message) {
  error = std::move(message);
  return std::nullopt;
}

std::string Exclusive(std::string_view a, std::string_view b) {
  return std::string(a) + " and " + std::string(b) + " exclude each other";
}

}  // namespace

std::string Usage() {
  std::string usage = kUsageBeforeFamilies;
  usage += "             (";
  for (const glyphs::Family* family : glyphs::Families()) {
    if (family != glyphs::Families().front()) usage += ", ";
    usage += family->id;
  }
  usage += ")\n";
  return usage + kUsageAfterFamilies;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  std::string_view outputOption, strictOption;
  int arg = 1;
  for (; arg < argc && argv[arg][0] == '-'; ++arg) {
    const std::string_view option = argv[arg];
    if (option == "--") {
      ++arg;
      break;
    }
    std::optional<Mode> mode;
    if (option == "--help" || option == "-h") mode = Mode::kHelp;
    else if (option == "--version") mode = Mode::kVersion;
    else if (option == "--list") mode = Mode::kList;
    else if (option == "--glyphs") mode = Mode::kGlyphs;
    else if (option == "--svg") mode = Mode::kSvg;
    else if (option == "--read") mode = Mode::kRead;

    if (mode) {
      if (options.mode != Mode::kEncode && options.mode != *mode)
        return Fail(error, Exclusive(ModeName(options.mode), option));
      options.mode = *mode;
    } else if (option == "--latin1" || option == "--hex") {
      if (!outputOption.empty() && outputOption != option)
        return Fail(error, Exclusive(outputOption, option));
      outputOption = option;
      options.output = option == "--hex" ? Output::kHex : Output::kLatin1;
    } else if (option == "--arg") {
      if (arg + 1 >= argc) return Fail(error, "--arg takes a VALUE");
      options.arguments.push_back(argv[++arg]);
    } else if (option == "--strict") {
      strictOption = option;
      options.strict = true;
    } else {
      return Fail(error, "unknown option '" + std::string(option) + "'");
    }
  }

  const Mode mode = options.mode;
  const bool standalone =
      mode == Mode::kHelp || mode == Mode::kVersion || mode == Mode::kList || mode == Mode::kGlyphs;
  if (!outputOption.empty() && (standalone || mode == Mode::kSvg))
    return Fail(error, Exclusive(ModeName(mode), outputOption));
  if (options.strict && (standalone || mode == Mode::kRead))
    return Fail(error, Exclusive(ModeName(mode), strictOption));
  if (!options.arguments.empty() && standalone)
    return Fail(error, Exclusive(ModeName(mode), "--arg"));

  const int operands = argc - arg;
  if (mode == Mode::kHelp || mode == Mode::kVersion || mode == Mode::kList) {
    if (operands > 0)
      return Fail(error,
                  std::string(ModeName(mode)) + " takes no argument, got '" + argv[arg] + "'");
    return options;
  }
  if (operands == 0)
    return Fail(error, mode == Mode::kGlyphs ? "--glyphs takes one FAMILY" : "no FUNCTION given");
  options.name = argv[arg++];
  if (mode == Mode::kGlyphs && operands != 1)
    return Fail(error, "--glyphs takes one FAMILY, got a surplus '" + std::string(argv[arg]) + "'");
  if (mode == Mode::kSvg && operands != 2)
    return Fail(error, "--svg takes a FUNCTION and one TEXT");
  for (; arg < argc; ++arg) options.texts.push_back(argv[arg]);
  return options;
}

}  // namespace barfont::cli
