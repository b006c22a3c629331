#include "cli/latin1.h"

#include <cstdio>
#include <cstring>

namespace barfont::cli {
namespace {

bool Malformed(std::string& reason) {
  reason = "malformed UTF-8";
  return false;
}

void Store(HostText& text, char byte) {
  if (text.length < kMaxTextBytes) text.storage[text.length] = byte;
  ++text.length;
}

}  // namespace

bool Utf8ToLatin1(std::string_view utf8, HostText& text, std::string& reason) {
  if (utf8.size() <= kMaxTextBytes) {  // the common case: ASCII, one byte each, used in place
    size_t i = 0;
    while (i < utf8.size() && static_cast<signed char>(utf8[i]) > 0) ++i;
    if (i == utf8.size()) {
      text.bytes = utf8.data();
      text.length = i;
      return true;
    }
  }
  text.bytes = text.storage;
  text.length = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    unsigned code = 0;
    size_t extra = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1Fu, extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0Fu, extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07u, extra = 3;
    } else {
      return Malformed(reason);
    }
    if (i + extra >= utf8.size() && extra > 0) return Malformed(reason);
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return Malformed(reason);
      code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) ||
                          (extra == 3 && code < 0x10000);
    if (overlong) return Malformed(reason);
    if (code == 0 || code > 0xFF) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "character U+%04X is outside U+0001 to U+00FF", code);
      reason = buffer;
      return false;
    }
    Store(text, static_cast<char>(code));
    i += extra + 1;
  }
  text.storage[text.TooLong() ? kMaxTextBytes : text.length] = '\0';
  return true;
}

char* WriteLatin1AsUtf8(std::string_view bytes, char* out) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      *out++ = c;
    } else {
      *out++ = static_cast<char>(0xC0 | (b >> 6));
      *out++ = static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}  // namespace

char* WriteHex(std::string_view bytes, char* out) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (i > 0) *out++ = ' ';
    *out++ = kHexDigits[b >> 4];
    *out++ = kHexDigits[b & 0xF];
  }
  return out;
}

}  // namespace barfont::cli
