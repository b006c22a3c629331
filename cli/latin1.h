// Conversions between the command's UTF-8 text and the library's 8-bit text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace barfont::cli {

// The most bytes the host passes to the add-in: a cell's text of 256 bytes or
// more never reaches it.
inline constexpr size_t kMaxTextBytes = 255;

// An 8-bit text as the host passes it: at most kMaxTextBytes bytes and a NUL.
struct HostText {
  char bytes[kMaxTextBytes + 1];
  size_t length;  // every byte of the converted text, also those past the buffer
  bool TooLong() const { return length > kMaxTextBytes; }
  std::string_view View() const { return {bytes, TooLong() ? kMaxTextBytes : length}; }
};

// Each of U+0001 to U+00FF becomes that byte; bytes past kMaxTextBytes are
// counted, not stored. False, with a reason, for malformed UTF-8 or any
// other character.
bool Utf8ToLatin1(std::string_view utf8, HostText& text, std::string& reason);

// Byte b becomes the character U+00bb, appended to `out`.
void AppendLatin1AsUtf8(std::string_view bytes, std::string& out);

// Two lowercase hex digits per byte, separated by spaces, appended to `out`.
void AppendHex(std::string_view bytes, std::string& out);

// As AppendLatin1AsUtf8, with every control character (below 32, and 127)
// written as \xNN and the backslash as \\, so that the text stays on one line.
void AppendEscaped(std::string_view bytes, std::string& out);

}  // namespace barfont::cli
