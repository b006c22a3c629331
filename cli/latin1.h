// Conversions between the command's UTF-8 text and the library's 8-bit text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "glyphs/typed.h"
#include "text/work_string.h"

namespace barfont::cli {

// The most bytes the host passes to the add-in: a cell's text of 256 bytes or
// more never reaches it.
inline constexpr size_t kMaxTextBytes = kWorkStringMaxLength;

// An 8-bit text as the host passes it: at most kMaxTextBytes bytes and a NUL.
struct HostText {
  const char* bytes;  // NUL-terminated: `storage`, or the UTF-8 text itself when ASCII
  size_t length;      // every byte of the converted text, also those past the buffer
  char storage[kMaxTextBytes + 1];
  bool TooLong() const { return length > kMaxTextBytes; }
  std::string_view View() const { return {bytes, TooLong() ? kMaxTextBytes : length}; }
};

// Each of U+0001 to U+00FF becomes that byte; bytes past kMaxTextBytes are
// counted, not stored. False, with a reason, for malformed UTF-8 or any
// other character. `utf8` is followed by a NUL: ASCII, the most common
// text, is used where it stands.
bool Utf8ToLatin1(std::string_view utf8, HostText& text, std::string& reason);

// The writers put at most kMaxWrittenPerByte bytes per byte at `out` and
// give the end of what they wrote; so does glyphs::WriteEscaped, with which
// the command writes a reading.
inline constexpr size_t kMaxWrittenPerByte = 4;
static_assert(kMaxWrittenPerByte >= glyphs::kMaxEscapedPerByte);

// Byte b becomes the character U+00bb.
char* WriteLatin1AsUtf8(std::string_view bytes, char* out);

// Two lowercase hex digits per byte, separated by spaces.
char* WriteHex(std::string_view bytes, char* out);

}  // namespace barfont::cli
