// The digits of a text, kept in order: the filter of every encoder that
// carries digits only. Runs of digits, the usual input, go eight at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/ascii.h"
#include "text/words.h"

namespace barfont {
namespace digits_detail {

using words::kEveryByte;
using words::WordAt;

// Every byte of `word` is "0" to "9": none has its top bit set, and neither
// taking "0" from each byte nor adding 0x7F - "9" to it reaches the top bit.
// Where a byte fails, borrows and carries may spoil the bytes above it, but
// the word fails all the same.
constexpr bool AllDigits(uint64_t word) {
  const uint64_t below = word - '0' * kEveryByte;
  const uint64_t above = word + (0x7F - '9') * kEveryByte;
  return ((word | below | above) & (0x80 * kEveryByte)) == 0;
}
static_assert(AllDigits(0x3039383736353431) && !AllDigits(0x303938373635342F) &&
              !AllDigits(0x3A39383736353431) && !AllDigits(0xB039383736353431));

// The sum of the values of eight digits: the product's top byte adds up the
// bytes, each sum small enough to carry into no other byte.
constexpr int32_t DigitSum(uint64_t digits) {
  return static_cast<int32_t>(((digits - '0' * kEveryByte) * kEveryByte) >> 56);
}
static_assert(DigitSum(0x3039383736353431) == 0 + 9 + 8 + 7 + 6 + 5 + 4 + 1);

}  // namespace digits_detail

// The check digit that brings a weighted sum (0 or more) to a multiple of
// `modulus` (10, or 11 for a check character that may be 10): one
// remainder rather than two.
constexpr int CheckToMultiple(int sum, int modulus) {
  const int remainder = sum % modulus;
  return remainder == 0 ? 0 : modulus - remainder;
}
static_assert(CheckToMultiple(0, 10) == 0 && CheckToMultiple(69, 10) == 1 &&
              CheckToMultiple(130, 11) == 2);

// CheckToMultiple(sum, 10) of a sum below 256, looked up: a load from a
// table that stays in the cache waits less than the remainder's multiply.
struct TenChecks {
  uint8_t check[256];
};
constexpr TenChecks MakeTenChecks() {
  TenChecks checks{};
  for (int sum = 0; sum < 256; ++sum)
    checks.check[sum] = static_cast<uint8_t>(CheckToMultiple(sum, 10));
  return checks;
}
inline constexpr TenChecks kTenChecks = MakeTenChecks();
static_assert(sizeof kTenChecks.check == 256);
constexpr int CheckToTen(unsigned sum) { return kTenChecks.check[sum & 0xFF]; }
static_assert(CheckToTen(0) == 0 && CheckToTen(69) == 1 && CheckToTen(255) == 5);

// Writes the digits of the `length` characters at `text` to `digits` and
// gives their count, or empties `digits` and gives -1 when there are more
// than `limit` of them; `digits` holds `limit` + 1 bytes. Adds the digits'
// values to `sum`. Without a branch per character: each is written after the
// digits kept so far and only a digit stays; past the limit the writes fall
// on the limit's own byte, and the text is refused.
inline ptrdiff_t KeepDigits(const char* text, size_t length, char* digits, size_t limit,
                            int32_t& sum) {
  size_t count = 0;
  const auto keep = [&](char c) {
    const bool digit = IsDigit(c);
    digits[std::min(count, limit)] = c;
    count += digit ? 1 : 0;
    sum += digit ? c - '0' : 0;
  };
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    const uint64_t word = digits_detail::WordAt(text + i);
    if (digits_detail::AllDigits(word) && count + 8 <= limit) {
      std::memcpy(digits + count, text + i, 8);
      count += 8;
      sum += digits_detail::DigitSum(word);
    } else {
      for (size_t k = 0; k < 8; ++k) keep(text[i + k]);
    }
  }
  for (; i < length; ++i) keep(text[i]);
  if (count > limit) {
    digits[0] = '\0';
    return -1;
  }
  digits[count] = '\0';
  return static_cast<ptrdiff_t>(count);
}

inline ptrdiff_t KeepDigits(const char* text, size_t length, char* digits, size_t limit) {
  int32_t unused = 0;
  return KeepDigits(text, length, digits, limit, unused);
}

}  // namespace barfont
