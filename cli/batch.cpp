#include "cli/batch.h"

#include <algorithm>

#include "glyphs/glyphs.h"
#include "glyphs/reading.h"
#include "glyphs/typed.h"

namespace barfont::cli {

void Batch::Refuse(Where where, const std::string& message) {
  std::fprintf(stderr, "barfont: %s %ld: %s\n", where.kind, where.number, message.c_str());
  allDone_ = false;
}

bool Batch::Encode(std::string_view utf8, Where where) {
  const std::string_view option = options_.arguments.empty() ? "" : options_.arguments[0];
  // A writer without writeWithOption takes its option after the text and a
  // space (IMB's routing code), as the extension joins its two arguments.
  if (function_.writeWithOption == nullptr && !option.empty() && !utf8.empty()) {
    joined_.assign(utf8).append(1, ' ').append(option);
    utf8 = joined_;
  }
  if (!Utf8ToLatin1(utf8, input_, reason_)) {
    Refuse(where, reason_);
    return false;
  }
  if (input_.TooLong()) {
    Refuse(where, std::to_string(input_.length) + " bytes: a cell passes at most " +
                      std::to_string(kMaxTextBytes) + ", so the text is refused whole");
    return false;
  }
  if (function_.writeWithOption != nullptr && !option.empty()) {
    // --arg's value is a NUL-terminated command-line argument.
    result_[0] = '\0';
    if (input_.length > 0) function_.writeWithOption(input_.bytes, option.data(), result_);
  } else {
    WriteResult(function_.writeQuietly, input_.bytes, result_);
  }
  if (result_[0] == '\0') {
    const char* why = input_.length > 0 && function_.refusal ? function_.refusal() : "";
    Refuse(where, why[0] != '\0'
                      ? std::string(why)
                      : std::string(function_.hostName) + " gives no barcode for this text");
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
  if (!asciiGlyphs_ || reading_.problem == glyphs::ReadProblem::kNoGlyph)
    for (size_t i = 0; i < length; ++i) high |= static_cast<unsigned char>(result_[i]);
  if (options_.output == Output::kHex || (options_.output == Output::kUtf8 && high >= 0x80))
    return WriteLine({result_, length});
  result_[length] = '\n';
  std::fwrite(result_, 1, length + 1, out_);
}

std::string_view Batch::TypedOrCarried() const {
  return function_.carried ? std::string_view(function_.carried()) : input_.View();
}

const std::string& Batch::Warning() {
  glyphs::TypedWarning(family_, comparison_, input_.View(), TypedOrCarried(), reading_, warning_);
  return warning_;
}

void Batch::Text(std::string_view utf8, Where where) {
  const bool svg = options_.mode == Mode::kSvg;
  if (!Encode(utf8, where)) {
    if (!svg) WriteLine("");
    return;
  }
  const std::string_view fontString = result_;
  glyphs::Read(family_, fontString, reading_);
  if (options_.mode == Mode::kRead) {
    if (reading_.problem != glyphs::ReadProblem::kNone) {
      Refuse(where, Warning());
      WriteLine("");
    } else {
      WriteLine(reading_.Text(), true);
    }
    return;
  }
  if (const std::string& warning = Warning(); !warning.empty()) {
    if (options_.strict) {
      Refuse(where, "refused (--strict): " + warning);
      if (!svg) WriteLine("");
      return;
    }
    std::fprintf(stderr, "barfont: %s %ld: warning: %s\n", where.kind, where.number,
                 warning.c_str());
  }
  if (svg) {
    const std::string drawing = glyphs::SvgOf(family_, fontString);
    std::fwrite(drawing.data(), 1, drawing.size(), out_);
    return;
  }
  WriteFontString(fontString.size());
}

}  // namespace barfont::cli
