#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/eanupc.h"
#include "text/ascii.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// ISO/IEC 15420 add-on symbols: the five-digit parity by the weighted sum's
// last digit, the two-digit one by the add-on's value modulo 4.
constexpr std::string_view kFiveDigitParity[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
constexpr std::string_view kTwoDigitParity[] = {"AA", "AB", "BA", "BB"};

template <size_t N>
constexpr bool AllOfLength(const std::string_view (&patterns)[N], size_t length) {
  for (std::string_view pattern : patterns)
    if (pattern.size() != length) return false;
  return true;
}
static_assert(std::size(ean_font_bytes::kLeadingParity) == 10 &&
              AllOfLength(ean_font_bytes::kLeadingParity, 12));
static_assert(std::size(kFiveDigitParity) == 10 && AllOfLength(kFiveDigitParity, 5));
static_assert(std::size(kTwoDigitParity) == 4 && AllOfLength(kTwoDigitParity, 2));

// The patterns with set B as a 1 bit, the first digit the highest.
template <size_t N>
struct SetBMasks {
  unsigned mask[N];
  constexpr unsigned operator[](size_t k) const { return mask[k]; }
};
template <size_t N>
constexpr SetBMasks<N> SetBMasksOf(const std::string_view (&patterns)[N]) {
  SetBMasks<N> masks{};
  for (size_t k = 0; k < N; ++k)
    for (const char set : patterns[k]) masks.mask[k] = masks.mask[k] << 1 | (set == 'B' ? 1u : 0u);
  return masks;
}
constexpr SetBMasks<10> kFiveDigitSetB = SetBMasksOf(kFiveDigitParity);
constexpr SetBMasks<4> kTwoDigitSetB = SetBMasksOf(kTwoDigitParity);
static_assert(kFiveDigitSetB[0] == 0b11000 && kFiveDigitSetB[9] == 0b00101 &&
              kTwoDigitSetB[2] == 0b10);

// The add-on digits' bytes by set, [0] for "A", [1] for "B".
struct AddOnSetFontBytes {
  char byte[2][10];
};
constexpr AddOnSetFontBytes MakeAddOnSetFontBytes() {
  AddOnSetFontBytes sets{};
  for (int value = 0; value < 10; ++value) {
    sets.byte[0][value] = ean_font_bytes::kAddOnFontBytes[value].setA;
    sets.byte[1][value] = ean_font_bytes::kAddOnFontBytes[value].setB;
  }
  return sets;
}
constexpr AddOnSetFontBytes kAddOnBytesBySet = MakeAddOnSetFontBytes();

}  // namespace

size_t EanFilterDigits(const char* input, WorkString& digits) {
  const auto [trimmed, trimmedLength] = TrimLeftThenRight(input);
  const size_t length = std::min(trimmedLength, kWorkStringMaxLength);

  // At most 255 characters give at most 255 digits, the limit never reached.
  return static_cast<size_t>(KeepDigits(trimmed, length, digits, kWorkStringMaxLength));
}

namespace {

// The `kCount` digits' bytes in the sets of `setB` (the first digit its
// highest bit), separated, from `at` on; gives the end.
template <size_t kCount>
char* PutAddOnDigits(const unsigned* values, unsigned setB, char* at) {
  const auto& bytes = kAddOnBytesBySet.byte;
  *at++ = bytes[setB >> (kCount - 1) & 1][values[0]];
  for (size_t k = 1; k < kCount; ++k) {
    *at++ = kEanAddOnSeparator;
    *at++ = bytes[setB >> (kCount - 1 - k) & 1][values[k]];
  }
  return at;
}

}  // namespace

size_t EanWriteAddOn(const char* digits, size_t count, bool leadingSpace, char* out) {
  if (count != 2 && count != 5) return 0;
  unsigned a[5];
  for (size_t k = 0; k < count; ++k) {
    a[k] = static_cast<unsigned>(digits[k] - '0');
    if (a[k] > 9) return 0;
  }
  char* at = out;
  if (leadingSpace) *at++ = ' ';
  *at++ = kEanAddOnStart;
  at = count == 5 ? PutAddOnDigits<5>(
                        a, kFiveDigitSetB[(3 * (a[0] + a[2] + a[4]) + 9 * (a[1] + a[3])) % 10], at)
                  : PutAddOnDigits<2>(a, kTwoDigitSetB[(10 * a[0] + a[1]) % 4], at);
  return static_cast<size_t>(at - out);
}

const char* EanAddOn(const char* digits, bool leadingSpace) {
  static WorkString text;
  text[EanWriteAddOn(digits, strnlen(digits, 6), leadingSpace, text)] = '\0';
  return text;
}

size_t EanSplitAddOn(WorkString& digits, size_t count, size_t dataLength, WorkString& addOn) {
  const EanDigitLayout layout = EanLayoutOf(count, dataLength);
  // A typed check digit stands between the data and the add-on.
  std::memcpy(addOn, digits + dataLength + (layout.typedCheck ? 1 : 0), layout.addOn);
  addOn[layout.addOn] = '\0';
  digits[layout.data] = '\0';
  return layout.data;
}

}  // namespace barfont
