// The typed text of the numbers UPCE, ISBN and ISSN take: digits (and an
// ISBN's or ISSN's check character X) in groups separated by spaces and
// hyphens, then maybe an add-on, and the reason of a refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "text/digits.h"

namespace barfont::typed_number {

// More than any of the numbers holds with its add-on: the rest is counted,
// not kept.
inline constexpr size_t kMaxSymbols = 24;
inline constexpr size_t kNoGroup = static_cast<size_t>(-1);

struct Symbols {
  // Digits and "X", the first kMaxSymbols of them, then 0s. They are written
  // eight at a time at multiples of 8 (and the last word may reach past
  // kMaxSymbols): a read of eight bytes that lies within one such write is
  // handed on by the processor at once, one across two waits for both to
  // reach the cache, longer than the rest of a call. Eight, below, reads
  // across words by reading the words.
  alignas(8) char text[kMaxSymbols + 8] = {};
  size_t count = 0;    // all of them
  bool other = false;  // a character that is neither, nor a separator
  bool x = false;      // an "X" among them
  // Where the last group after a space starts, when it holds digits only.
  size_t lastGroup = kNoGroup;
  // The first eight bytes of text, as the scan had them in a register.
  uint64_t head = 0;

  // The eight bytes of text from `at` (below kMaxSymbols), the first
  // lowest.
  uint64_t Eight(size_t at) const {
    const size_t word = at / 8 * 8, shift = at % 8 * 8;
    const uint64_t low = words::WordAt(text + word);
    if (shift == 0) return low;
    return low >> shift | words::WordAt(text + word + 8) << (64 - shift);
  }
};

namespace detail {

using words::InRange;
using words::kEveryByte;
using words::kTopBits;

// The bytes of one word of text, each marked by its top bit in the mask of
// its kind.
struct WordClasses {
  uint64_t symbols, xs, spaces, hyphens, others;
};
constexpr WordClasses Classify(uint64_t word, uint64_t valid) {
  const uint64_t digits = InRange(word, '0', '9');
  const uint64_t xs = InRange(word | 0x20 * kEveryByte, 'x', 'x');
  const uint64_t spaces = InRange(word, ' ', ' ');
  const uint64_t hyphens = InRange(word, '-', '-');
  return {digits | xs, xs, spaces, hyphens, valid & ~(digits | xs | spaces | hyphens)};
}

using words::LastMarked;
using words::Marked;
using words::TailAt;

// `word` without the bytes marked in `gaps`, those above each moved down
// into its place; 0 in the bytes left at the top. The last gap goes first:
// the bytes below it, and the marks of the gaps among them, stay in place.
constexpr uint64_t WithoutBytes(uint64_t word, uint64_t gaps) {
  while (gaps != 0) {
    // Bit 7 of the last gap's byte: the highest bit set, 63 - clz, which
    // the compiler takes straight from bsr when it is written 63 ^ clz.
    const int lastMark = 63 ^ __builtin_clzll(gaps);
    const uint64_t fromGap = ~uint64_t{0} << (lastMark - 7);
    word ^= (word ^ word >> 8) & fromGap;
    gaps &= ~fromGap;
  }
  return word;
}
static_assert(WithoutBytes(0x31302D392D382D37, 0x0000800080008000) == 0x0000003130393837);
static_assert(WithoutBytes(0x3938373635343332, kTopBits) == 0 &&
              WithoutBytes(0x3938373635343332, 0) == 0x3938373635343332);

// The scan's state between words; it writes the symbols straight into
// `symbols`, which a copy would read back before the byte writes land.
class Collector {
 public:
  explicit Collector(Symbols& symbols) : symbols_(symbols) {}

  // The `valid` bytes of `word` (all eight but at the end, 0 above them),
  // next in the text.
  void Add(uint64_t word, uint64_t valid) {
    // Most words hold digits and hyphens only.
    const uint64_t digits = InRange(word, '0', '9'), hyphens = InRange(word, '-', '-');
    if ((digits | hyphens) == valid) {
      const size_t count = Marked(digits);
      Keep(word, hyphens, count);
      groupOfDigits_ &= hyphens == 0;
      count_ += count;
      return;
    }
    const WordClasses c = Classify(word, valid);
    const size_t count = Marked(c.symbols);
    Keep(word & ~(c.xs >> 2), valid & ~c.symbols, count);  // an "x" becomes "X"
    const uint64_t breaking = c.xs | c.hyphens;
    if (c.spaces != 0) {
      const int space = LastMarked(c.spaces);
      lastSpace_ = count_ + Marked(c.symbols & ((uint64_t{1} << (8 * space)) - 1));
      groupOfDigits_ = (breaking >> (8 * space)) == 0;
    } else {
      groupOfDigits_ &= breaking == 0;
    }
    count_ += count;
    others_ |= c.others;
    xs_ |= c.xs;
  }

  void Done() {
    if (kept_ < 8) symbols_.head = pending_;
    if (kept_ < kMaxSymbols) std::memcpy(symbols_.text + kept_ / 8 * 8, &pending_, 8);
    symbols_.count = count_;
    symbols_.other = others_ != 0;
    symbols_.x = xs_ != 0;
    // Spaces before the first symbol, or at the end, separate nothing.
    symbols_.lastGroup =
        groupOfDigits_ && lastSpace_ != 0 && lastSpace_ != count_ ? lastSpace_ : kNoGroup;
  }

 private:
  // The word's symbols, the `gaps` between them taken out, after those
  // kept so far: into pending_, which is written out once it is full.
  void Keep(uint64_t word, uint64_t gaps, size_t count) {
    if (kept_ >= kMaxSymbols) return;
    const uint64_t packed = gaps == 0 ? word : WithoutBytes(word, gaps);
    const size_t fill = kept_ % 8;
    pending_ |= packed << (8 * fill);
    if (fill + count >= 8) {
      if (kept_ < 8) symbols_.head = pending_;
      std::memcpy(symbols_.text + kept_ - fill, &pending_, 8);
      pending_ = fill == 0 ? 0 : packed >> (8 * (8 - fill));
    }
    kept_ += count;
  }

  Symbols& symbols_;
  // kept_ symbols are in text, those from the last multiple of 8 on in
  // pending_.
  size_t count_ = 0, kept_ = 0, lastSpace_ = kNoGroup;
  uint64_t pending_ = 0;
  bool groupOfDigits_ = false;
  uint64_t others_ = 0, xs_ = 0;
};

}  // namespace detail

// One pass, eight characters at a time: a cell's number is a few dozen
// characters, and this is most of the work of a call.
[[gnu::always_inline]] inline Symbols Collect(std::string_view text) {
  Symbols symbols;
  detail::Collector collector(symbols);
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8)
    collector.Add(words::WordAt(text.data() + i), detail::kTopBits);
  if (const size_t tail = text.size() - i; tail > 0)
    collector.Add(detail::TailAt(text.data() + i, tail, text.size()),
                  detail::kTopBits >> (8 * (8 - tail)));
  collector.Done();
  return symbols;
}

// A few lengths (each below 64) as the bits of a mask: a length is tested
// by one shift, with no list to walk.
struct Lengths {
  uint64_t mask = 0;
  consteval Lengths(std::initializer_list<size_t> lengths) {
    for (const size_t n : lengths) mask |= uint64_t{1} << n;
  }
  constexpr bool Has(size_t n) const { return n < 64 && (mask >> n & 1) != 0; }
};

// How many of the symbols are the main number, the rest its add-on, or
// kNoGroup where no split fits: at the last space when both parts fit, all
// of them when the main number fits them, else, `byCount`, where the count
// tells, as EAN-13's add-on is found, the shortest add-on first.
inline size_t MainLength(const Symbols& symbols, Lengths mains, Lengths addOns, bool byCount) {
  const size_t count = symbols.count, group = symbols.lastGroup;
  if (group != kNoGroup && mains.Has(group) && addOns.Has(count - group)) return group;
  if (mains.Has(count)) return count;
  if (!byCount) return kNoGroup;
  for (uint64_t rest = addOns.mask; rest != 0; rest &= rest - 1) {
    const auto addOn = static_cast<size_t>(__builtin_ctzll(rest));
    if (count > addOn && mains.Has(count - addOn)) return count - addOn;
  }
  return kNoGroup;
}

// Whether `text` opens with the four letters of `prefix` in any case. A
// letter's two cases differ in bit 0x20 alone, and no other byte gives a
// letter with that bit set: the four compare as one word.
inline bool OpensWithLetters(std::string_view text, const char (&prefix)[5]) {
  if (text.size() < 4) return false;
  uint32_t typed, letters;
  std::memcpy(&typed, text.data(), 4);
  std::memcpy(&letters, prefix, 4);
  return (typed | 0x20202020u) == (letters | 0x20202020u);
}

// `text` after `prefix` (four letters, any case) and an optional colon,
// with no spaces at its ends; `text` itself, trimmed, without the prefix.
// Once the end is trimmed, only the front loses characters: the last one
// stays, or none is left.
inline std::string_view WithoutPrefix(const char* input, const char (&prefix)[5],
                                      std::initializer_list<std::string_view> labels = {}) {
  while (*input == ' ') ++input;
  size_t length = std::strlen(input);
  while (length > 0 && input[length - 1] == ' ') --length;
  std::string_view text(input, length);
  if (!OpensWithLetters(text, prefix)) return text;
  text.remove_prefix(4);
  for (const std::string_view label : labels)
    if (text.starts_with(label)) {
      text.remove_prefix(label.size());
      break;
    }
  if (text.starts_with(':')) text.remove_prefix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// What a FontString carries, as the command's comparison reads it: the
// `digits`, then a space and the add-on of `addOnLength` codes (the first
// lowest in `addOn`) where there is one; "" for no digits, a refusal.
// `carried` holds digits.size() + 1 + addOnLength + 1 bytes.
inline const char* WriteCarried(std::string_view digits, uint64_t addOn, size_t addOnLength,
                                char* carried) {
  std::memcpy(carried, digits.data(), digits.size());
  size_t at = digits.size();
  if (!digits.empty() && addOnLength != 0) {
    carried[at++] = ' ';
    std::memcpy(carried + at, &addOn, addOnLength);
    at += addOnLength;
  }
  carried[at] = '\0';
  return carried;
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
