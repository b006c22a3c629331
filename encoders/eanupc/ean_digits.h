// The digits the legacy EAN-13, UPC-A and EAN-8 writers read from a text,
// and how EAN-13 and UPC-A split them into the data, a typed check digit and
// an add-on.
#pragma once

#include <cstddef>
#include <string_view>

namespace barfont {

// The digits of `input`, in order, into `digits` (room for 256 bytes), NUL
// after them; gives their count. The text is trimmed of spaces at its ends
// and only its first 255 characters are read.
size_t EanFilterDigits(const char* input, char* digits);

// How `count` filtered digits fill a symbol of `dataLength` data digits: the
// data digits it draws (fewer when fewer were typed), whether the next one
// is a typed check digit, and the length of the add-on after them (0, 2 or
// 5). Digits beyond these are dropped.
struct EanDigitLayout {
  size_t data;
  bool typedCheck;
  size_t addOn;
  constexpr size_t Kept() const { return data + (typedCheck ? 1 : 0) + addOn; }
};
constexpr EanDigitLayout EanLayoutOf(size_t count, size_t dataLength) {
  // A check digit is typed when one digit is left over, alone or before an
  // add-on of 2 or 5 (ISO/IEC 15420 add-on symbols).
  const bool typedCheck =
      count == dataLength + 1 || count == dataLength + 3 || count == dataLength + 6;
  const size_t rest = count - (typedCheck ? 1 : 0);
  const size_t addOn = rest == dataLength + 5 ? 5 : rest == dataLength + 2 ? 2 : 0;
  return {rest < dataLength ? rest : dataLength, typedCheck, addOn};
}
static_assert(EanLayoutOf(13, 12).Kept() == 13 && EanLayoutOf(18, 12).Kept() == 18 &&
              EanLayoutOf(16, 12).Kept() == 12 && EanLayoutOf(5, 12).Kept() == 5);

// The data digits and the add-on digits ("" for none) among `digits`, for a
// symbol of `dataLength` data digits; a typed check digit is dropped.
struct EanParts {
  std::string_view data, addOn;
};
constexpr EanParts EanSplitAddOn(std::string_view digits, size_t dataLength) {
  const EanDigitLayout layout = EanLayoutOf(digits.size(), dataLength);
  // A typed check digit stands between the data and the add-on.
  const size_t addOnAt = dataLength + (layout.typedCheck ? 1 : 0);
  // Views made from the pointer, not by substr, which may throw: the legacy
  // library needs no C++ runtime.
  return {std::string_view(digits.data(), layout.data),
          layout.addOn == 0 ? std::string_view()
                            : std::string_view(digits.data() + addOnAt, layout.addOn)};
}

}  // namespace barfont
