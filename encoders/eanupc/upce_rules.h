// UPC-E (ISO/IEC 15420): the zero-suppressed UPC-A of number system 0 or 1,
// six digits between a start guard and a six-module end guard, its number
// system and check digit carried by the number sets (A or B) of the six.
// The encoder and glyphs::Read share these rules.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/ean_font_bytes.h"
#include "text/check_digit.h"

namespace barfont::upce {

inline constexpr size_t kDigits = 6;     // drawn in the bars
inline constexpr size_t kUpcaData = 11;  // the UPC-A without its check digit

// The number sets of the six digits for number system 0, by the check
// digit (ISO/IEC 15420); number system 1 swaps sets A and B. For check
// digits 1 to 9 these are the EAN-13 left half's after the same leading
// digit, swapped; 0 differs, as EAN-13's 0 is UPC-A's all set A.
inline constexpr std::string_view kNumberSystem0Parity[] = {
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
};
static_assert(std::size(kNumberSystem0Parity) == 10);

// Set B as a 1 bit, the first digit the highest.
constexpr unsigned SetBMask(int numberSystem, int checkDigit) {
  unsigned mask = 0;
  for (const char set : kNumberSystem0Parity[checkDigit]) mask = mask << 1 | (set == 'B' ? 1u : 0u);
  return numberSystem == 0 ? mask : mask ^ 0x3Fu;
}
constexpr bool SwappedEan13ParityFrom1To9() {
  for (int check = 1; check < 10; ++check)
    for (size_t i = 0; i < kDigits; ++i)
      if ((kNumberSystem0Parity[check][i] == 'B') !=
          (ean_font_bytes::kLeadingParity[check][i] == 'A'))
        return false;
  return true;
}
static_assert(SwappedEan13ParityFrom1To9());
static_assert(SetBMask(0, 0) == 0b111000 && SetBMask(0, 5) == 0b100110 &&
              SetBMask(1, 9) == 0b011010);

// The number set ("A" or "B") of the digit at `place` of the six.
constexpr char SetOf(int numberSystem, int checkDigit, size_t place) {
  const char set = kNumberSystem0Parity[checkDigit][place];
  return numberSystem == 0 ? set : set == 'A' ? 'B' : 'A';
}

// The UPC-A data digits (number system, manufacturer, product) that
// `numberSystem` and the six digits at `six` stand for, into `upca`: GS1
// General Specifications 5.2.2.4.2, zero suppression read backwards, the
// case told by the last of the six.
constexpr void Expand(char numberSystem, const char* six, char* upca) {
  const char* d = six;
  const char zeros[] = "00000";
  const auto put = [&](size_t at, const char* from, size_t count) {
    for (size_t k = 0; k < count; ++k) upca[at + k] = from[k];
  };
  upca[0] = numberSystem;
  switch (d[5]) {
    case '0':
    case '1':
    case '2':  // manufacturer d1 d2 d6 0 0, product 0 0 d3 d4 d5
      put(1, d, 2), upca[3] = d[5], put(4, zeros, 4), put(8, d + 2, 3);
      break;
    case '3':  // d1 d2 d3 0 0, 0 0 0 d4 d5
      put(1, d, 3), put(4, zeros, 5), put(9, d + 3, 2);
      break;
    case '4':  // d1 d2 d3 d4 0, 0 0 0 0 d5
      put(1, d, 4), put(5, zeros, 5), upca[10] = d[4];
      break;
    default:  // d1 to d5, 0 0 0 0 d6
      put(1, d, 5), put(6, zeros, 4), upca[10] = d[5];
      break;
  }
}

// The UPC-A check digit (0 to 9) of `numberSystem` and the six digits at
// `six`: the GS1 check digit (7.9.1) of the UPC-A they stand for.
constexpr int CheckDigit(char numberSystem, const char* six) {
  char upca[kUpcaData] = {};
  Expand(numberSystem, six, upca);
  return Gs1CheckDigit({upca, kUpcaData});
}
static_assert(CheckDigit('0', "123456") == 5 && CheckDigit('1', "123456") == 2);

// The six digits of a UPC-A's 11 data digits, into `six`, or false where
// zero suppression cannot shorten it (GS1 General Specifications
// 5.2.2.4.2): the first rule that fits, in the order of Expand's cases.
constexpr bool Suppress(const char* upca, char* six) {
  const char* m = upca + 1;  // manufacturer, 5 digits
  const char* p = upca + 6;  // product, 5 digits
  const auto zero = [](const char* from, size_t count) {
    for (size_t k = 0; k < count; ++k)
      if (from[k] != '0') return false;
    return true;
  };
  const auto put = [&](size_t at, const char* from, size_t count) {
    for (size_t k = 0; k < count; ++k) six[at + k] = from[k];
  };
  if (m[2] <= '2' && zero(m + 3, 2) && zero(p, 2)) {
    put(0, m, 2), put(2, p + 2, 3), six[5] = m[2];
  } else if (zero(m + 3, 2) && zero(p, 3)) {
    put(0, m, 3), put(3, p + 3, 2), six[5] = '3';
  } else if (m[4] == '0' && zero(p, 4)) {
    put(0, m, 4), six[4] = p[4], six[5] = '4';
  } else if (zero(p, 4) && p[4] >= '5') {
    put(0, m, 5), six[5] = p[4];
  } else {
    return false;
  }
  return true;
}

// Whether `six` are the zero-suppressed form of their own UPC-A, as Suppress
// would give them: no six whose last digit is 3 after a third digit of 0 to
// 2, 4 after a fourth of 0, or 5 to 9 after a fifth of 0 (an earlier rule
// gives that UPC-A other six).
constexpr bool IsSuppressedForm(const char* six) {
  switch (six[5]) {
    case '3': return six[2] > '2';
    case '4': return six[3] != '0';
    case '0':
    case '1':
    case '2': return true;
    default: return six[4] != '0';
  }
}

}  // namespace barfont::upce
