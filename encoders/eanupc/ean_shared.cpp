#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/ean_add_on.h"
#include "encoders/eanupc/eanupc.h"
#include "text/ascii.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

static_assert(std::size(ean_font_bytes::kLeadingParity) == 10 &&
              ean_add_on::AllOfLength(ean_font_bytes::kLeadingParity, 12));

// The `kCount` digits' bytes of their parity row, separated, from `at` on;
// gives the end.
template <size_t kCount>
char* PutAddOnDigits(const char (&row)[kCount][10], const unsigned* values, char* at) {
  *at++ = row[0][values[0]];
  for (size_t k = 1; k < kCount; ++k) {
    *at++ = kEanAddOnSeparator;
    *at++ = row[k][values[k]];
  }
  return at;
}

}  // namespace

size_t EanFilterDigits(const char* input, WorkString& digits) {
  const auto [trimmed, trimmedLength] = TrimLeftThenRight(input);
  const size_t length = std::min(trimmedLength, kWorkStringMaxLength);

  // At most 255 characters give at most 255 digits, the limit never reached.
  return static_cast<size_t>(KeepDigits(trimmed, length, digits, kWorkStringMaxLength));
}

size_t EanWriteAddOn(const char* digits, size_t count, bool leadingSpace, char* out) {
  if (count != 2 && count != 5) return 0;
  unsigned a[5];
  bool digitsOnly = true;
  for (size_t k = 0; k < count; ++k) {
    a[k] = static_cast<unsigned>(digits[k] - '0');
    digitsOnly &= a[k] <= 9;
  }
  if (!digitsOnly) return 0;
  char* at = out;
  if (leadingSpace) *at++ = ' ';
  *at++ = kEanAddOnStart;
  at = count == 5 ? PutAddOnDigits(ean_add_on::kFiveDigitBytes
                                       .byte[(3 * (a[0] + a[2] + a[4]) + 9 * (a[1] + a[3])) % 10],
                                   a, at)
                  : PutAddOnDigits(ean_add_on::kTwoDigitBytes.byte[(10 * a[0] + a[1]) % 4], a, at);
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
