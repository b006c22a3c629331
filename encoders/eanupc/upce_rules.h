// UPC-E (ISO/IEC 15420): the zero-suppressed UPC-A of number system 0 or 1,
// six digits between a start guard and a six-module end guard, its number
// system and check digit carried by the number sets (A or B) of the six.
// The encoder and glyphs::Read share these rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/ean_font_bytes.h"
#include "text/digits.h"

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
// By number system and check digit, for a lookup.
struct SetBMaskTable {
  unsigned mask[2][10];
  constexpr const unsigned* operator[](size_t numberSystem) const { return mask[numberSystem]; }
};
constexpr SetBMaskTable MakeSetBMasks() {
  SetBMaskTable table{};
  for (int numberSystem = 0; numberSystem < 2; ++numberSystem)
    for (int check = 0; check < 10; ++check)
      table.mask[numberSystem][check] = SetBMask(numberSystem, check);
  return table;
}
inline constexpr SetBMaskTable kSetBMasks = MakeSetBMasks();
static_assert(SetBMask(0, 0) == 0b111000 && SetBMask(0, 5) == 0b100110 &&
              SetBMask(1, 9) == 0b011010);

// The same as moves to add to the six digits' codes (SixCodes) for their
// bytes: set B's bytes are the codes moved by 17, set A's the codes.
struct SetBMoveTable {
  uint64_t moves[2][10];  // [number system][check digit]
};
constexpr SetBMoveTable MakeSetBMoves() {
  SetBMoveTable table{};
  for (size_t numberSystem = 0; numberSystem < 2; ++numberSystem)
    for (size_t check = 0; check < 10; ++check)
      for (size_t k = 0; k < kDigits; ++k)
        table.moves[numberSystem][check] |=
            ean_font_bytes::MoveOf(
                (kSetBMasks[numberSystem][check] >> (kDigits - 1 - k) & 1) != 0 ? 'B' : 'A')
            << (8 * k);
  return table;
}
inline constexpr SetBMoveTable kSetBMoves = MakeSetBMoves();
static_assert(kSetBMoves.moves[0][0] == 0x000000111111 && kSetBMoves.moves[1][0] == 0x111111000000);

// The UPC-A data digits (number system, manufacturer, product) that
// `numberSystem` and the six digits at `six` stand for, into `upca`.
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

// The weights (3, 1 or 0) that the check digit of Expand's UPC-A gives each
// of the six, by the last of them: the check digit straight from the six,
// without the UPC-A. Found by expanding letters, which Expand moves as it
// moves digits; the last digit of 0 adds nothing whatever its weight.
struct SixDigitWeights {
  int weight[10][kDigits];  // [last digit][position]
  constexpr const int* operator[](size_t lastDigit) const { return weight[lastDigit]; }
};
constexpr SixDigitWeights MakeSixDigitWeights() {
  SixDigitWeights weights{};
  for (int last = 0; last < 10; ++last) {
    const char six[kDigits] = {'a', 'b', 'c', 'd', 'e', static_cast<char>('0' + last)};
    char upca[kUpcaData] = {};
    Expand('0', six, upca);
    // The UPC-A's 11 data digits are weighted 3, 1, 3, ... from the first.
    for (size_t i = 1; i < kUpcaData; ++i) {
      const int weight = i % 2 == 0 ? 3 : 1;
      if (upca[i] >= 'a' && upca[i] <= 'e') weights.weight[last][upca[i] - 'a'] += weight;
      if (last != 0 && upca[i] == six[5]) weights.weight[last][5] += weight;
    }
  }
  return weights;
}
inline constexpr SixDigitWeights kSixDigitWeights = MakeSixDigitWeights();
static_assert(kSixDigitWeights[0][1] == 3 && kSixDigitWeights[3][5] == 0 &&
              kSixDigitWeights[4][4] == 3 && kSixDigitWeights[9][5] == 3);

// The same weights as masks over a word of the six digits' values, the
// first in the lowest byte: the bytes weighted 1, and those weighted 3.
struct WeightMasks {
  uint64_t once, thrice;
};
constexpr uint64_t ByteMask(const int* weights, int weight) {
  uint64_t mask = 0;
  for (size_t k = 0; k < kDigits; ++k)
    if (weights[k] == weight) mask |= uint64_t{0xFF} << (8 * k);
  return mask;
}
struct WeightMaskTable {
  WeightMasks masks[10];  // by last digit
};
constexpr WeightMaskTable MakeWeightMasks() {
  WeightMaskTable table{};
  for (size_t last = 0; last < 10; ++last)
    table.masks[last] = {ByteMask(kSixDigitWeights[last], 1), ByteMask(kSixDigitWeights[last], 3)};
  return table;
}
inline constexpr WeightMaskTable kWeightMasks = MakeWeightMasks();

// The six digits at `six` as a word of their codes, the first lowest, the
// top two bytes 0.
constexpr uint64_t SixCodes(const char* six) {
  uint64_t codes = 0;
  for (size_t k = kDigits; k-- > 0;) codes = codes << 8 | static_cast<uint8_t>(six[k]);
  return codes;
}
inline constexpr uint64_t kSixBytes = 0xFFFFFFFFFFFF;

// The UPC-A check digit (0 to 9) of `numberSystem` and the six digits whose
// codes `sixCodes` holds: EanCheckDigit of their expansion. The weighted
// values are summed as bytes; 6 times 27 stays below 256.
constexpr int CheckDigit(char numberSystem, uint64_t sixCodes) {
  using digits_detail::kEveryByte;
  const uint64_t values = sixCodes - '0' * (kEveryByte & kSixBytes);
  const WeightMasks& masks = kWeightMasks.masks[values >> 40];
  const uint64_t weighted = (values & masks.once) + 3 * (values & masks.thrice);
  const int sum = 3 * (numberSystem - '0') + static_cast<int>((weighted * kEveryByte) >> 56);
  return CheckToTen(static_cast<unsigned>(sum));
}
constexpr int CheckDigit(char numberSystem, const char* six) {
  return CheckDigit(numberSystem, SixCodes(six));
}

// The six digits of a UPC-A's 11 data digits, into `six`, or false where
// zero suppression cannot shorten it: the first rule that fits, in the
// order of Expand's cases.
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

// Suppress of the UPC-A data digits whose codes are `first8` and the low
// three bytes of `last4` (the first lowest), as the codes of the six
// (SixCodes), or 0 where zero suppression cannot shorten it. Digit k of
// the UPC-A is byte k of `first8`, or byte k - 8 of `last4`.
constexpr uint64_t SuppressCodes(uint64_t first8, uint64_t last4) {
  const auto bytes = [](uint64_t word, size_t from, size_t count) {
    return word >> (8 * from) & ((uint64_t{1} << (8 * count)) - 1);
  };
  const bool zeros4To7 = first8 >> 32 == 0x30303030, zeros8To9 = bytes(last4, 0, 2) == 0x3030;
  if (zeros4To7 && static_cast<char>(bytes(first8, 3, 1)) <= '2')
    return bytes(first8, 1, 2) | bytes(last4, 0, 3) << 16 | bytes(first8, 3, 1) << 40;
  if (zeros4To7 && bytes(last4, 0, 1) == '0')
    return bytes(first8, 1, 3) | bytes(last4, 1, 2) << 24 | uint64_t{'3'} << 40;
  if (first8 >> 40 == 0x303030 && zeros8To9)
    return bytes(first8, 1, 4) | bytes(last4, 2, 1) << 32 | uint64_t{'4'} << 40;
  if (first8 >> 48 == 0x3030 && zeros8To9 && static_cast<char>(bytes(last4, 2, 1)) >= '5')
    return bytes(first8, 1, 5) | bytes(last4, 2, 1) << 40;
  return 0;
}

constexpr bool SuppressCodesAgrees(const char* upca) {
  uint64_t first8 = 0, last4 = 0;
  for (size_t k = 0; k < 8; ++k) first8 |= uint64_t{static_cast<uint8_t>(upca[k])} << (8 * k);
  for (size_t k = 0; k < 4; ++k) last4 |= uint64_t{static_cast<uint8_t>(upca[8 + k])} << (8 * k);
  char six[kDigits] = {};
  return SuppressCodes(first8, last4) == (Suppress(upca, six) ? SixCodes(six) : 0);
}
static_assert(SuppressCodesAgrees("012000003455") && SuppressCodesAgrees("012300000457") &&
              SuppressCodesAgrees("012340000051") && SuppressCodesAgrees("012345000065") &&
              SuppressCodesAgrees("012345000045") && SuppressCodesAgrees("112300000452"));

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
