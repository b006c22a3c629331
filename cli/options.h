// The command line: options before FUNCTION (or FAMILY), "--" to end them,
// every argument after FUNCTION a TEXT.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barfont::cli {

enum class Mode { kEncode, kRead, kSvg, kGlyphs, kList, kHelp, kVersion };
enum class Output { kUtf8, kLatin1, kHex };

struct Options {
  Mode mode = Mode::kEncode;
  Output output = Output::kUtf8;
  bool strict = false;
  // --legacy: the legacy add-in's bytes, through its entry point's writer.
  bool legacy = false;
  std::string_view name;  // FUNCTION, or FAMILY for --glyphs
  // The TEXTs (none: the lines of standard input); for --list, the FUNCTIONs.
  std::vector<std::string_view> texts;
  // --arg values: a 2D function's optional arguments after the text, in order.
  std::vector<std::string_view> arguments;
};

// The text of --help.
std::string Usage();

// nullopt, with the reason in `error`, for a usage error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

}  // namespace barfont::cli
