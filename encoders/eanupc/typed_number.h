// The typed text of the numbers UPCE, ISBN and ISSN take: digits (and an
// ISBN's or ISSN's check character X) in groups separated by spaces and
// hyphens, then maybe an add-on, and the reason of a refusal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "text/ascii.h"
#include "text/digits.h"

namespace barfont::typed_number {

// More than any of the numbers holds with its add-on: the rest is counted,
// not kept.
inline constexpr size_t kMaxSymbols = 24;
inline constexpr size_t kNoGroup = static_cast<size_t>(-1);

struct Symbols {
  // Digits and "X", the first kMaxSymbols of them; past `count` it holds
  // whatever the scan left there.
  char text[kMaxSymbols + 1];
  size_t count = 0;    // all of them
  bool other = false;  // a character that is neither, nor a separator
  bool x = false;      // an "X" among them
  // Where the last group after a space starts, when it holds digits only.
  size_t lastGroup = kNoGroup;
};

namespace detail {

enum : uint8_t { kOther = 0, kDigit = 1, kX = 2, kSpace = 4, kHyphen = 8 };
constexpr std::array<uint8_t, 256> MakeClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = '0'; c <= '9'; ++c) classes[static_cast<size_t>(c)] = kDigit;
  classes['X'] = classes['x'] = kX;
  classes[' '] = kSpace;
  classes['-'] = kHyphen;
  return classes;
}
inline constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

}  // namespace detail

// One pass, a table lookup a character: a cell's number is a few dozen
// characters, and this is most of the work of a call.
inline Symbols Collect(std::string_view text) {
  using namespace detail;
  Symbols symbols;
  size_t count = 0, lastGroup = kNoGroup;
  bool groupOfDigits = false;
  unsigned seen = 0;
  size_t i = 0;
  const auto scan = [&](char c) {
    const uint8_t kind = kClasses[static_cast<uint8_t>(c)];
    seen |= kind == kOther ? 0x10u : kind;
    // Written at the next place whatever it is; only a symbol stays. An
    // "x" becomes "X".
    symbols.text[count < kMaxSymbols ? count : kMaxSymbols] =
        static_cast<char>(kind == kX ? 'X' : c);
    count += (kind & (kDigit | kX)) != 0;
    if (kind == kSpace) {
      lastGroup = count;
      groupOfDigits = true;
    }
    groupOfDigits &= (kind & (kX | kHyphen)) == 0;
  };
  // Eight digits at a time where they come in a run, the usual text.
  for (; i + 8 <= text.size(); i += 8) {
    const uint64_t word = digits_detail::WordAt(text.data() + i);
    if (digits_detail::AllDigits(word) && count + 8 <= kMaxSymbols) {
      std::memcpy(symbols.text + count, &word, 8);
      count += 8;
      seen |= kDigit;
    } else {
      for (size_t k = 0; k < 8; ++k) scan(text[i + k]);
    }
  }
  for (; i < text.size(); ++i) scan(text[i]);
  symbols.count = count;
  symbols.other = (seen & 0x10u) != 0;
  symbols.x = (seen & kX) != 0;
  // Spaces before the first symbol, or at the end, separate nothing.
  symbols.lastGroup = groupOfDigits && lastGroup != 0 && lastGroup != count ? lastGroup : kNoGroup;
  return symbols;
}

// How many of the symbols are the main number, the rest its add-on, or
// kNoGroup where no split fits: at the last space when both parts fit, all
// of them when the main number fits them, else, `byCount`, where the count
// tells, as EAN-13's add-on is found.
inline size_t MainLength(const Symbols& symbols, std::initializer_list<size_t> mains,
                         std::initializer_list<size_t> addOns, bool byCount) {
  const auto isMain = [&](size_t n) {
    for (const size_t m : mains)
      if (m == n) return true;
    return false;
  };
  const auto isAddOn = [&](size_t n) {
    for (const size_t a : addOns)
      if (a == n) return true;
    return false;
  };
  const size_t count = symbols.count, group = symbols.lastGroup;
  if (group != kNoGroup && isMain(group) && isAddOn(count - group)) return group;
  if (isMain(count)) return count;
  if (!byCount) return kNoGroup;
  for (const size_t a : addOns)
    if (count > a && isMain(count - a)) return count - a;
  return kNoGroup;
}

// `text` after `prefix` (any case) and an optional colon, with no spaces at
// its ends; `text` itself, trimmed, without the prefix.
inline std::string_view WithoutPrefix(std::string_view text, std::string_view prefix,
                                      std::initializer_list<std::string_view> labels = {}) {
  const auto trim = [](std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  };
  text = trim(text);
  if (text.size() < prefix.size() || !SameIgnoringCase(text.substr(0, prefix.size()), prefix))
    return text;
  text.remove_prefix(prefix.size());
  for (const std::string_view label : labels)
    if (text.starts_with(label)) {
      text.remove_prefix(label.size());
      break;
    }
  if (text.starts_with(':')) text.remove_prefix(1);
  return trim(text);
}

// A refusal's reason, built in its own storage.
class Reason {
 public:
  Reason& operator<<(std::string_view text) {
    for (const char c : text)
      if (at_ + 1 < sizeof text_) text_[at_++] = c;
    text_[at_] = '\0';
    return *this;
  }
  Reason& operator<<(size_t number) {
    char digits[20];
    size_t n = 0;
    do digits[n++] = static_cast<char>('0' + number % 10);
    while ((number /= 10) != 0 && n < sizeof digits);
    while (n > 0) *this << std::string_view(&digits[--n], 1);
    return *this;
  }
  void Clear() { at_ = 0, text_[0] = '\0'; }
  const char* Text() const { return text_; }

 private:
  char text_[160] = {};
  size_t at_ = 0;
};

}  // namespace barfont::typed_number
