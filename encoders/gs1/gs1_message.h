// The refusals of the GS1 checks: one printable text at a time, built from
// parts in a static buffer and cut where it would pass 255 characters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/work_string.h"

namespace barfont::gs1 {

struct Message {
  char text[kWorkStringBytes];
  size_t length;

  void Add(std::string_view part) {
    const size_t room = kWorkStringMaxLength - length;
    const size_t taken = std::min(part.size(), room);
    std::memcpy(text + length, part.data(), taken);
    length += taken;
    text[length] = '\0';
  }
  void Add(size_t number) {
    char digits[24];
    size_t count = 0;
    do {
      digits[sizeof digits - 1 - count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    Add(std::string_view(digits + sizeof digits - count, count));
  }
  void Add(char c) { Add(std::string_view(&c, 1)); }
};

// A character of the text as a refusal shows it: 'A', a space, or byte 233
// for one outside printable ASCII.
struct Shown {
  uint8_t code;
};
inline void Add(Message& message, Shown shown) {
  if (shown.code > 32 && shown.code < 127) {
    message.Add('\'');
    message.Add(static_cast<char>(shown.code));
    message.Add('\'');
  } else if (shown.code == ' ') {
    message.Add("a space");
  } else {
    message.Add("byte ");
    message.Add(size_t{shown.code});
  }
}
// Typed text, at most 10 characters of it, with "?" for what is not
// printable.
struct Typed {
  std::string_view text;
};
inline void Add(Message& message, Typed typed) {
  for (size_t i = 0; i < std::min<size_t>(typed.text.size(), 10); ++i) {
    const uint8_t code = static_cast<uint8_t>(typed.text[i]);
    message.Add(code >= 32 && code < 127 ? static_cast<char>(code) : '?');
  }
  if (typed.text.size() > 10) message.Add("...");
}
inline void Add(Message& message, std::string_view part) { message.Add(part); }
inline void Add(Message& message, const char* part) { message.Add(std::string_view(part)); }
inline void Add(Message& message, size_t number) { message.Add(number); }
inline void Add(Message& message, char c) { message.Add(c); }

// The one refusal buffer of the GS1 checks and of GS1128.
inline Message gRefusal;

// The refusal made of `parts`, valid until the next one.
template <typename... Parts>
const char* Refusal(const Parts&... parts) {
  gRefusal.length = 0;
  gRefusal.text[0] = '\0';
  (Add(gRefusal, parts), ...);
  return gRefusal.text;
}

}  // namespace barfont::gs1
