#include "cli/batch.h"

#include <algorithm>

#include "glyphs/glyphs.h"
#include "glyphs/reading.h"

namespace barfont::cli {

void Batch::Refuse(Where where, const std::string& message) {
  std::fprintf(stderr, "barfont: %s %ld: %s\n", where.kind, where.number, message.c_str());
  allDone_ = false;
}

bool Batch::Encode(std::string_view utf8, Where where) {
  if (!Utf8ToLatin1(utf8, input_, reason_)) {
    Refuse(where, reason_);
    return false;
  }
  if (input_.TooLong()) {
    Refuse(where, std::to_string(input_.length) + " bytes: a cell passes at most " +
                      std::to_string(kMaxTextBytes) + ", so the text is refused whole");
    return false;
  }
  if (input_.length == 0) {
    Refuse(where, std::string(function_.hostName) + " gives no barcode for this text");
    return false;
  }
  // The function's option, the first --arg, in the same bytes as the text.
  const char* option = nullptr;
  if (!options_.arguments.empty() && !options_.arguments[0].empty()) {
    if (!Utf8ToLatin1(options_.arguments[0], option_, reason_)) {
      Refuse(where, "--arg: " + reason_);
      return false;
    }
    if (option_.TooLong()) {
      Refuse(where, "--arg: " + std::to_string(option_.length) + " bytes: a cell passes at most " +
                        std::to_string(kMaxTextBytes));
      return false;
    }
    option = option_.bytes;
  }
  if (options_.legacy) {
    // The legacy add-in's cell; --read refuses what no scanner reads.
    cell::EvaluateLegacy(function_, input_.bytes,
                         options_.strict ? cell::Check::kAsTyped : cell::Check::kWarn, result_);
    if (options_.mode == Mode::kRead && !result_.encoding.Refused() &&
        result_.reading.problem != glyphs::ReadProblem::kNone) {
      Refuse(where, result_.warning);
      return false;
    }
  } else {
    // The extension's verdict: what a cell would show.
    const cell::Check check = options_.mode == Mode::kRead ? cell::Check::kScans
                              : options_.strict            ? cell::Check::kAsTyped
                                                           : cell::Check::kWarn;
    cell::Evaluate(function_, input_.bytes, option, check, result_);
  }
  if (result_.encoding.Refused()) {
    Refuse(where, result_.refusedAsTyped ? "refused (--strict): " + result_.warning
                                         : std::string(result_.encoding.refusal.View()));
    return false;
  }
  return true;
}

void Batch::WriteLine(std::string_view bytes, bool reading) {
  char* end = line_;
  switch (options_.output) {
    case Output::kUtf8:
      end = reading ? glyphs::WriteEscaped(bytes, line_) : WriteLatin1AsUtf8(bytes, line_);
      break;
    case Output::kLatin1: end = std::copy(bytes.begin(), bytes.end(), line_); break;
    case Output::kHex: end = WriteHex(bytes, line_); break;
  }
  *end++ = '\n';
  std::fwrite(line_, 1, static_cast<size_t>(end - line_), out_);
}

bool Batch::AllGlyphsAscii(const glyphs::Family& family) {
  for (const glyphs::Glyph& glyph : family.glyphs)
    if (glyph.code >= 0x80) return false;
  return true;
}

// An ASCII FontString in UTF-8 is itself: written where it stands, with its
// line feed in the buffer's spare byte.
void Batch::WriteFontString(size_t length) {
  unsigned char high = 0;
  char* const fontString = result_.encoding.text;
  if (!asciiGlyphs_)
    for (size_t i = 0; i < length; ++i) high |= static_cast<unsigned char>(fontString[i]);
  if (options_.output == Output::kHex || (options_.output == Output::kUtf8 && high >= 0x80))
    return WriteLine({fontString, length});
  fontString[length] = '\n';
  std::fwrite(fontString, 1, length + 1, out_);
}

void Batch::Text(std::string_view utf8, Where where) {
  const bool svg = options_.mode == Mode::kSvg;
  if (!Encode(utf8, where)) {
    if (!svg) WriteLine("");
    return;
  }
  const std::string_view fontString = result_.encoding.Text();
  if (options_.mode == Mode::kRead) return WriteLine(result_.reading.Text(), true);
  if (!result_.warning.empty())
    std::fprintf(stderr, "barfont: %s %ld: warning: %s\n", where.kind, where.number,
                 result_.warning.c_str());
  if (svg) {
    const std::string drawing = glyphs::SvgOf(family_, fontString);
    std::fwrite(drawing.data(), 1, drawing.size(), out_);
    return;
  }
  WriteFontString(fontString.size());
}

}  // namespace barfont::cli
