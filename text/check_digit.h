// The GS1 modulo 10 check digit, the one of every GTIN (EAN-8, EAN-13,
// UPC-A, UPC-E's UPC-A, ITF-14), SSCC and GLN: GS1 General Specifications,
// 7.9.1 "Standard check digit calculations for GS1 data structures".
#pragma once

#include <string_view>

namespace barfont {

// The check digit of `digits` ('0' to '9', the check digit not among them):
// counting from the right, the digits weigh 3, 1, 3, 1 ..., and the check
// digit is what brings their sum up to a multiple of 10.
constexpr int Gs1CheckDigit(std::string_view digits) {
  int sum = 0;
  int weight = 3;
  for (size_t i = digits.size(); i-- > 0;) {
    sum += weight * (digits[i] - '0');
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10;
}

// Whether the last of `digits` is the check digit of those before it.
constexpr bool HasGs1CheckDigit(std::string_view digits) {
  return !digits.empty() &&
         digits.back() - '0' == Gs1CheckDigit({digits.data(), digits.size() - 1});
}

// GS1 General Specifications 7.9.1, its example: GTIN-13 629104150021, check 3.
static_assert(Gs1CheckDigit("629104150021") == 3);
static_assert(HasGs1CheckDigit("4006381333931"));  // ISO/IEC 15420 Annex, EAN-13

}  // namespace barfont
