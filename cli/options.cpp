#include "cli/options.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/registry.h"
#include "glyphs/glyphs.h"

namespace barfont::cli {

namespace {

// The usage text, in the parts between which the registry's and the glyph
// tables' lists go.
const char kUsageStart[] =
    "usage: barfont [--latin1 | --hex] [--strict] [--arg VALUE...] FUNCTION [TEXT...]\n"
    "       barfont --legacy [--latin1 | --hex] [--strict] FUNCTION [TEXT...]\n"
    "       barfont --read [--legacy] [--latin1 | --hex] FUNCTION [TEXT...]\n"
    "       barfont [--strict] [--arg VALUE...] --svg FUNCTION TEXT\n"
    "       barfont --glyphs FAMILY\n"
    "       barfont --list [FUNCTION...]\n"
    "       barfont --help | -h | --version\n"
    "\n"
    "Prints the FontString of each TEXT, one line each. Without TEXT, encodes\n"
    "each line of standard input. FUNCTION is a worksheet function name, in any\n"
    "case (ean13, Code128). Options go before FUNCTION; every argument after it\n"
    "is a TEXT. A text of 256 bytes or more is refused (a cell never passes one).\n"
    "A text for which a cell would show an error value is refused with the\n"
    "reason. When a barcode will scan as other than the text typed, a warning\n"
    "on standard error says what it will scan as.\n"
    "\n";
const char kUsageMatrix[] =
    "take UTF-8 text of any length. Each FontString is lines of glyphs of the "
    "font barfont Matrix; each text prints as its lines and then an empty line, "
    "a refused text as the empty line alone.";
const char kUsageOptions[] =
    "\n"
    "  --list     list the functions: name, entry point and description; with\n"
    "             FUNCTIONs, each one's result and arguments\n"
    "  --latin1   print the bytes as they are\n"
    "  --hex      print the bytes in hex\n"
    "  --strict   refuse each text that would give a warning\n"
    "  --legacy   the legacy add-in's FontString (its entry point's exact\n"
    "             bytes), refused only where it gives the empty text; a\n"
    "             function of its catalogue only\n"
    "  --arg VALUE  an optional argument of the function, in order after the\n"
    "             text (an empty VALUE leaves one out):\n";
const char kUsageModes[] = "  --read     print what a scanner reads from each text's barcode\n"
                           "  --svg      write an SVG of the barcode that TEXT's FontString draws\n"
                           "  --glyphs   print the bars of every glyph of a font family as JSON\n";
const char kUsageAfterFamilies[] =
    "  -h, --help show this help\n"
    "  --version  show the version\n"
    "  --         end of the options\n"
    "\n"
    "Exit status: 0 when every text was encoded (or read), 1 when any was\n"
    "refused or invalid or a read or write failed, 2 for a usage error.\n";

// Where an option's text starts.
constexpr std::string_view kColumn = "             ";

// `text` in lines of at most 79 columns, broken at spaces: the first after
// `first`, the others after `rest`.
std::string Wrapped(std::string_view text, std::string_view first, std::string_view rest) {
  constexpr size_t kWidth = 79;
  std::string lines(first);
  size_t line = 0;  // where the last line starts in `lines`
  bool empty = true;
  while (!text.empty()) {
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!empty && lines.size() - line + 1 + word.size() > kWidth) {
      lines += '\n';
      line = lines.size();
      lines += rest;
      empty = true;
    }
    lines += std::string(empty ? "" : " ") + std::string(word);
    empty = false;
  }
  return lines + "\n";
}

// Each optional argument's name and what it takes, "; "-joined.
std::string OptionalArgumentsOf(const FunctionRow& row) {
  std::string meanings;
  for (const Argument& argument : row.Arguments().subspan(row.RequiredArguments())) {
    std::string_view description = argument.description;
    if (description.starts_with("Optional: ")) description.remove_prefix(10);
    meanings +=
        std::string(meanings.empty() ? "" : "; ") + argument.name + ": " + std::string(description);
  }
  return meanings;
}

// The functions with optional arguments, those with the same ones together:
// "QRCODE, GS1QRCODE: Error correction: ...; Version: ...".
std::string OptionalArguments() {
  std::vector<std::pair<std::string, std::string>> groups;  // names, meanings
  for (const FunctionRow& row : kFunctions) {
    const std::string meanings = OptionalArgumentsOf(row);
    if (meanings.empty()) continue;
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& group) { return group.second == meanings; });
    if (same == groups.end()) groups.emplace_back(row.hostName, meanings);
    else same->first += std::string(", ") + row.hostName;
  }
  std::string text;
  for (const auto& [names, meanings] : groups)
    text += Wrapped(names + ": " + meanings, kColumn, std::string(kColumn) + "  ");
  return text;
}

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
  std::string usage = kUsageStart;
  std::string matrix = "The 2D functions (";
  for (const FunctionRow& row : kFunctions)
    if (row.kind == FunctionKind::kMatrix)
      matrix += std::string(matrix.back() == '(' ? "" : ", ") + row.hostName;
  usage += Wrapped(matrix + ") " + kUsageMatrix, "", "") + kUsageOptions + OptionalArguments() +
           kUsageModes;
  std::string families = "(";
  for (const glyphs::Family* family : glyphs::Families())
    families +=
        std::string(family == glyphs::Families().front() ? "" : ", ") + std::string(family->id);
  usage += Wrapped(families + ")", kColumn, kColumn);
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
    } else if (option == "--legacy") {
      options.legacy = true;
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
  if (options.legacy && standalone) return Fail(error, Exclusive(ModeName(mode), "--legacy"));
  if (options.legacy && !options.arguments.empty())
    return Fail(error, Exclusive("--legacy", "--arg"));

  const int operands = argc - arg;
  if (mode == Mode::kList) {
    for (; arg < argc; ++arg) options.texts.push_back(argv[arg]);
    return options;
  }
  if (mode == Mode::kHelp || mode == Mode::kVersion) {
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
