// ISBN (ISO 2108) and ISSN (ISO 3297) as the EAN-13 barcodes of their
// "Bookland" and 977 prefixes. Both are identifiers: a wrong check digit or
// length is refused, never mended.
#include <cstring>
#include <string_view>

#include "encoders/eanupc/ean13_full.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/typed_number.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

typed_number::Reason reason;
// The 13 digits (the check digit last) and the add-on of the last
// FontString, lastDigits "" after a refusal; BookNumberCarried puts them
// together when it is asked.
char lastDigits[16];  // written as two words, WriteEan13Of
uint64_t lastAddOn;   // the codes, the first lowest
size_t lastAddOnLength;

const char* Refuse(char* fontString) {
  fontString[0] = '\0';
  lastDigits[0] = '\0';
  return fontString;
}

// The weights count + 1 down to 2 of the first of `count` digits that a
// word holds (the first lowest), for the digits at even places (`odd`
// false) or at odd places, as a word of four 16-bit lanes in reverse: the
// product of the digits' lanes and these weights has their weighted sum in
// its top lane (each lane below stays far from 65536).
constexpr uint64_t ReversedLaneWeights(size_t count, bool odd) {
  uint64_t weights = 0;
  for (size_t lane = 0; lane < 4; ++lane) {
    const size_t k = 2 * lane + (odd ? 1 : 0);
    if (k < count) weights |= uint64_t{count + 1 - k} << (16 * (3 - lane));
  }
  return weights;
}
static_assert(ReversedLaneWeights(7, false) == 0x0008000600040002 &&
              ReversedLaneWeights(7, true) == 0x0007000500030000);

// The modulo 11 check character of each weighted sum of up to nine digits
// (at most 9 * 54), looked up rather than taken by a remainder's multiply.
struct Mod11CheckCharacters {
  char character[9 * 54 + 1];
};
constexpr Mod11CheckCharacters MakeMod11CheckCharacters() {
  Mod11CheckCharacters table{};
  for (int sum = 0; sum <= 9 * 54; ++sum) {
    const int check = CheckToMultiple(sum, 11);
    table.character[sum] = check == 10 ? 'X' : static_cast<char>('0' + check);
  }
  return table;
}
constexpr Mod11CheckCharacters kMod11CheckCharacters = MakeMod11CheckCharacters();
static_assert(sizeof kMod11CheckCharacters.character == 487 &&
              kMod11CheckCharacters.character[130] == '2' &&
              kMod11CheckCharacters.character[1] == 'X');

// The modulo 11 check character of `count` (7 or 9) digits weighted count + 1
// down to 2 (ISBN-10: 10 to 2; ISSN: 8 to 2), "X" for 10: the first eight
// are the codes in `first8`, a ninth is `ninth`.
template <size_t kCount>
char Mod11Check(uint64_t first8, char ninth) {
  using digits_detail::kEveryByte;
  constexpr uint64_t kLanes = 0x00FF00FF00FF00FF;
  const uint64_t values = first8 - '0' * kEveryByte;
  int sum = static_cast<int>((values & kLanes) * ReversedLaneWeights(kCount, false) >> 48) +
            static_cast<int>((values >> 8 & kLanes) * ReversedLaneWeights(kCount, true) >> 48);
  if constexpr (kCount == 9) sum += 2 * (ninth - '0');
  return kMod11CheckCharacters.character[sum];
}

[[gnu::noinline]] void ReasonOfCheckDigit(char wanted, char typed) {
  reason << "the check digit is " << std::string_view(&wanted, 1) << ", the text has "
         << std::string_view(&typed, 1);
}

bool CheckDigitRefused(char wanted, char typed) {
  if (wanted == typed) return false;
  ReasonOfCheckDigit(wanted, typed);
  return true;
}

// The codes of a three-digit prefix, the first lowest.
constexpr uint64_t PrefixCodes(const char (&prefix)[4]) {
  return uint64_t{static_cast<uint8_t>(prefix[0])} |
         uint64_t{static_cast<uint8_t>(prefix[1])} << 8 |
         uint64_t{static_cast<uint8_t>(prefix[2])} << 16;
}

// The EAN-13 of twelve data digits, given as DrawFullEAN13 takes them, and
// of the add-on after the `main` symbols; the digits, check digit and
// add-on kept in lastDigits and lastAddOn, the digits written as two words.
const char* WriteEan13Of(uint64_t first8, uint64_t last4, char check,
                         const typed_number::Symbols& typed, size_t main, char* fontString) {
  const uint64_t high = last4 | uint64_t{static_cast<uint8_t>(check)} << 32;
  std::memcpy(lastDigits, &first8, sizeof first8);
  std::memcpy(lastDigits + 8, &high, sizeof high);
  const size_t addOnLength = typed.count - main;  // at most 5
  const uint64_t addOn = addOnLength == 0 ? 0 : typed.Eight(main);
  lastAddOn = addOn, lastAddOnLength = addOnLength;
  return DrawFullEAN13(first8, last4, check, addOn, addOnLength, fontString);
}

// WriteEan13Of with the EAN-13 check digit of the twelve.
const char* WriteEan13Of(uint64_t first8, uint64_t last4, const typed_number::Symbols& typed,
                         size_t main, char* fontString) {
  const char check = static_cast<char>('0' + EanCheckDigitOfTwelve(first8, last4));
  return WriteEan13Of(first8, last4, check, typed, main, fontString);
}

}  // namespace

const char* WriteISBN(const char* input, char* fontString) {
  reason.Clear();
  const typed_number::Symbols typed =
      typed_number::Collect(typed_number::WithoutPrefix(input, "ISBN", {"-13", "-10"}));
  if (typed.other) {
    reason << "the text holds a character other than digits, hyphens, spaces and the check"
              " digit X";
    return Refuse(fontString);
  }
  const size_t main = typed_number::MainLength(typed, {10, 13}, {5}, false);
  if (main == typed_number::kNoGroup) {
    reason << "an ISBN has 10 or 13 digits, then maybe a price add-on of 5; the text holds "
           << typed.count;
    return Refuse(fontString);
  }
  const char* symbols = typed.text;
  const size_t lastX = main == 10 ? 9 : main;  // only an ISBN-10's check digit may be X
  for (size_t k = 0; typed.x && k < typed.count; ++k)
    if (symbols[k] == 'X' && k != lastX) {
      reason << "only the check digit of an ISBN-10 is X";
      return Refuse(fontString);
    }
  const uint64_t first8 = typed.head;
  if (main == 10) {
    if (CheckDigitRefused(Mod11Check<9>(typed.head, symbols[8]), symbols[9]))
      return Refuse(fontString);
    return WriteEan13Of(PrefixCodes("978") | first8 << 24,
                        (first8 >> 40 | typed.Eight(8) << 24) & 0xFFFFFFFF, typed, main,
                        fontString);
  }
  const uint64_t prefix = first8 & 0xFFFFFF;
  if (prefix != PrefixCodes("978") && prefix != PrefixCodes("979")) {
    reason << "an ISBN-13 starts with 978 or 979, this one with " << std::string_view(symbols, 3);
    return Refuse(fontString);
  }
  const uint64_t last4 = typed.Eight(8) & 0xFFFFFFFF;
  const char check = static_cast<char>('0' + EanCheckDigitOfTwelve(first8, last4));
  if (CheckDigitRefused(check, symbols[12])) return Refuse(fontString);
  return WriteEan13Of(first8, last4, check, typed, main, fontString);
}

const char* WriteISSNVariant(const char* input, const char* variant, char* fontString) {
  reason.Clear();
  const typed_number::Symbols typed =
      typed_number::Collect(typed_number::WithoutPrefix(input, "ISSN"));
  if (typed.other) {
    reason << "the text holds a character other than digits, hyphens, spaces and the check"
              " digit X";
    return Refuse(fontString);
  }
  const size_t main = typed_number::MainLength(typed, {8}, {2}, false);
  if (main == typed_number::kNoGroup) {
    reason << "an ISSN has 8 characters, 7 digits and the check digit, then maybe an issue"
              " add-on of 2; the text holds "
           << typed.count;
    return Refuse(fontString);
  }
  const char* symbols = typed.text;
  for (size_t k = 0; typed.x && k < typed.count; ++k)
    if (symbols[k] == 'X' && k != 7) {
      reason << "only the check digit of an ISSN is X";
      return Refuse(fontString);
    }
  if (CheckDigitRefused(Mod11Check<7>(typed.head, '0'), symbols[7])) return Refuse(fontString);

  // The sequence variant: two digits, one for a number that dropped its
  // leading zero, 00 where none is given.
  const std::string_view given = variant[0] == '\0' ? std::string_view() : TrimSpaces(variant);
  const bool digits =
      !given.empty() && given.size() <= 2 && IsDigit(given.front()) && IsDigit(given.back());
  if (!given.empty() && !digits) {
    reason << "the variant is 2 digits, 00 to 99";
    return Refuse(fontString);
  }
  const uint64_t first8 = typed.head;
  const auto tens = static_cast<uint8_t>(given.size() == 2 ? given[0] : '0');
  const auto ones = static_cast<uint8_t>(given.empty() ? '0' : given.back());
  return WriteEan13Of(PrefixCodes("977") | first8 << 24,
                      (first8 >> 40 & 0xFFFF) | uint64_t{tens} << 16 | uint64_t{ones} << 24, typed,
                      main, fontString);
}

const char* WriteISSN(const char* input, char* fontString) {
  return WriteISSNVariant(input, "", fontString);
}

const char* BookNumberRefusal() { return reason.Text(); }
const char* BookNumberCarried() {
  static char carried[13 + 1 + 5 + 1];
  const std::string_view digits = lastDigits[0] == '\0' ? "" : std::string_view(lastDigits, 13);
  return typed_number::WriteCarried(digits, lastAddOn, lastAddOnLength, carried);
}

}  // namespace barfont
