// The outside programs of the scan test: rsvg-convert draws, zbarimg and our
// ZXing reader decode, zint gives the reference bars of Postnet and MSI.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace barfont::scan {

// The full path of a program found on PATH, or "".
std::string FindProgram(const std::string& name);

// Runs a program with the arguments, standard error discarded; nullopt when
// it could not be started or did not exit normally. Its output otherwise.
std::optional<std::string> Capture(const std::vector<std::string>& argv, int* exitStatus = nullptr);

// Turns each SVG file into the PNG file beside it (same name, .png), at
// `dpi`, running up to `jobs` rsvg-convert processes at once. False when any
// failed.
bool SvgsToPngs(const std::string& rsvgConvert, const std::vector<std::string>& svgs, int dpi,
                int jobs);

struct Symbol {
  std::string type;            // the decoder's name for the symbology
  std::string text;            // the bytes it reports
  std::string modifiers = "";  // zbar's modifiers ("GS1"), "" from ZXing
};

// The symbols each image holds, by file name.
using Decoded = std::map<std::string, std::vector<Symbol>>;

// One zbarimg call over all the images, with the -S settings given.
std::optional<Decoded> DecodeWithZbar(const std::string& zbarimg,
                                      const std::vector<std::string>& settings,
                                      const std::vector<std::string>& pngs);

// One call of our ZXing reader over all the images, with its options.
std::optional<Decoded> DecodeWithZxing(const std::string& reader,
                                       const std::vector<std::string>& options,
                                       const std::vector<std::string>& pngs);

// zint's symbol as rows of modules ('1' dark), from `zint --dump`.
std::optional<std::vector<std::string>> ZintRows(const std::string& zint,
                                                 const std::vector<std::string>& options,
                                                 const std::string& data);

}  // namespace barfont::scan
