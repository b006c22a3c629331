#include "cli/latin1.h"

#include <cstdio>

namespace barfont::cli {

std::optional<std::string> Utf8ToLatin1(std::string_view utf8, std::string& reason) {
  std::string out;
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
      reason = "malformed UTF-8";
      return std::nullopt;
    }
    if (i + extra >= utf8.size() && extra > 0) {
      reason = "malformed UTF-8";
      return std::nullopt;
    }
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        reason = "malformed UTF-8";
        return std::nullopt;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) ||
                          (extra == 3 && code < 0x10000);
    if (overlong) {
      reason = "malformed UTF-8";
      return std::nullopt;
    }
    if (code == 0 || code > 0xFF) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "character U+%04X is outside U+0001 to U+00FF", code);
      reason = buffer;
      return std::nullopt;
    }
    out.push_back(static_cast<char>(code));
    i += extra + 1;
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out.push_back(' ');
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
  return out;
}

}  // namespace barfont::cli
