// Why a function gives no barcode for a text, worded one way for every
// function: a clause in lower case without a full stop, such as "the check
// digit is 5, the text has 6"; the host puts the function's name before it
// ("EAN13: the check digit is 5, the text has 6"). At most 255 characters,
// held in the value itself, so that a refusal outlives no call and shares
// no storage with another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "text/work_string.h"

namespace barfont {

// A character of the text as a refusal shows it: 'A', a space, or byte 233
// for one outside printable ASCII.
struct Shown {
  uint8_t code;
  constexpr explicit Shown(char c) : code(static_cast<uint8_t>(c)) {}
  constexpr explicit Shown(uint8_t c) : code(c) {}
};

// At most 10 characters of typed text, "?" for what is not printable, and
// "..." after a longer one.
struct Typed {
  std::string_view text;
};

class Refusal {
 public:
  Refusal() { text_[0] = '\0'; }

  // The refusal made of `parts`: texts, characters, numbers, Shown, Typed.
  template <typename... Parts>
  static Refusal Of(const Parts&... parts) {
    Refusal refusal;
    (refusal.Add(parts), ...);
    return refusal;
  }

  bool Empty() const { return length_ == 0; }
  const char* Text() const { return text_; }
  std::string_view View() const { return {text_, length_}; }

  void Add(std::string_view part) {
    const size_t taken = std::min(part.size(), kWorkStringMaxLength - length_);
    std::memcpy(text_ + length_, part.data(), taken);
    length_ += taken;
    text_[length_] = '\0';
  }
  void Add(const char* part) { Add(std::string_view(part)); }
  void Add(char c) { Add(std::string_view(&c, 1)); }
  template <typename Number>
  requires(std::is_integral_v<Number> && !std::is_same_v<Number, char> &&
           !std::is_same_v<Number, bool>) void Add(Number number) {
    if (number < 0) Add('-');
    uint64_t value = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    char digits[20];
    size_t count = 0;
    do digits[sizeof digits - 1 - count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    Add(std::string_view(digits + sizeof digits - count, count));
  }
  void Add(Shown shown) {
    if (shown.code > 32 && shown.code < 127) {
      const char quoted[] = {'\'', static_cast<char>(shown.code), '\''};
      Add(std::string_view(quoted, 3));
    } else if (shown.code == ' ') {
      Add("a space");
    } else {
      Add("byte ");
      Add(unsigned{shown.code});
    }
  }
  void Add(const Refusal& refusal) { Add(refusal.View()); }
  void Add(Typed typed) {
    for (size_t i = 0; i < std::min<size_t>(typed.text.size(), 10); ++i) {
      const uint8_t code = static_cast<uint8_t>(typed.text[i]);
      Add(code >= 32 && code < 127 ? static_cast<char>(code) : '?');
    }
    if (typed.text.size() > 10) Add("...");
  }

 private:
  char text_[kWorkStringBytes];  // NUL-terminated at length_
  size_t length_ = 0;
};

// The phrasings that several functions share.
namespace refusals {

// A typed check digit that is not the one the data asks.
inline Refusal WrongCheckDigit(char computed, char typed) {
  return Refusal::Of("the check digit is ", computed, ", the text has ", typed);
}

// Typed check characters that are not the ones the data asks (a pair, as
// GS1's alphanumeric check characters).
inline Refusal WrongCheckCharacters(std::string_view computed, std::string_view typed) {
  return Refusal::Of("the check characters are ", computed, ", the text has ", typed);
}

// A character that the function cannot carry: "'x' is not a digit".
inline Refusal NotA(char c, std::string_view what) {
  return Refusal::Of(Shown(c), " is not ", what);
}

}  // namespace refusals

}  // namespace barfont
