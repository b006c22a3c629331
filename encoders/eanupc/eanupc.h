// EAN-13, UPC-A and EAN-8 FontStrings, and the check digit and add-ons the
// three share. One barcode font draws all three: every number set, guard and
// readable digit is a byte of that font (ean_font_bytes.h). The sets are
// those of ISO/IEC 15420: A and B for the left half, C for the right one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "encoders/eanupc/ean_font_bytes.h"
#include "text/digits.h"
#include "text/font_string_writer.h"
#include "text/work_string.h"

namespace barfont {

// The digits of `input`, in order, into `digits`; gives their count. Only the
// first 255 characters of the trimmed input are scanned.
size_t EanFilterDigits(const char* input, WorkString& digits);

// Gives `write(length)`, with `length` as a compile-time constant when it is
// kFull, so that the loops of `write` over a full symbol unroll.
template <size_t kFull, typename Write>
inline auto WithFullLength(size_t length, Write write) {
  return length == kFull ? write(std::integral_constant<size_t, kFull>{}) : write(length);
}

// EanCheckDigit of exactly 12 digits, given as the codes of the first eight
// and of the last four (the first lowest): the digits at odd indexes,
// weighted 3, are added twice more, and each word's bytes summed at once
// (digits_detail::DigitSum).
inline int EanCheckDigitOfTwelve(uint64_t first8, uint64_t last4) {
  using digits_detail::kEveryByte;
  constexpr uint64_t kOddBytes = 0xFF00FF00FF00FF00;
  const auto weighted = [](uint64_t values) { return values + ((values & kOddBytes) << 1); };
  const uint64_t first = first8 - '0' * kEveryByte, last = last4 - '0' * (kEveryByte >> 32);
  // At most 2 * 27 in a byte of the two words' sum, 8 * 27 in all.
  const uint64_t weightedBoth = weighted(first) + weighted(last);
  return CheckToTen(static_cast<unsigned>((weightedBoth * kEveryByte) >> 56));
}

// The codes of the four digits at `digits` as the low bytes of a word, read
// one by one: they may have been written one by one, and a wider read would
// wait for those writes to reach the cache.
inline uint64_t FourCodes(const char* digits) {
  uint64_t codes = 0;
  for (size_t k = 4; k-- > 0;) codes = codes << 8 | static_cast<uint8_t>(digits[k]);
  return codes;
}

inline int EanCheckDigitOfTwelve(const char* digits) {
  return EanCheckDigitOfTwelve(digits_detail::WordAt(digits), FourCodes(digits + 8));
}

// The modulo 10 check digit (0 to 9) of `count` digits, weighted 3, 1, 3, ...
// from the rightmost one. No digits give 0. The digits at even and at odd
// indexes are summed apart and weighted as a whole: the rightmost one is at
// an even index when `count` is odd. The loop unrolls for a `count` of
// kFullCount.
template <size_t kFullCount = 0>
inline int EanCheckDigit(const char* digits, size_t count) {
  if constexpr (kFullCount == 12)
    if (count == 12) return EanCheckDigitOfTwelve(digits);
  return WithFullLength<kFullCount>(count, [digits](auto length) {
    int atEven = 0, atOdd = 0;
    for (size_t i = 0; i + 1 < length; i += 2) {
      atEven += digits[i] - '0';
      atOdd += digits[i + 1] - '0';
    }
    if (length % 2 == 1) atEven += digits[length - 1] - '0';
    const int sum = length % 2 == 1 ? 3 * atEven + atOdd : atEven + 3 * atOdd;
    return CheckToMultiple(sum, 10);
  });
}

// Writes at `out` the add-on text of the `count` characters at `digits`
// when they are two or five digits: an optional space, "+", and the digits
// separated by "!". Gives its length, 0 (nothing written) for any other
// characters. At most 11 bytes.
size_t EanWriteAddOn(const char* digits, size_t count, bool leadingSpace, char* out);

// The add-on text of exactly two or five digits: an optional space, "+", and
// the digits separated by "!". The empty text for any other digit string.
// Valid until the next call.
const char* EanAddOn(const char* digits, bool leadingSpace);

// Ends the FontString whose main symbol fills `fontString` up to `at`: the
// add-on text of `addOn` (nothing when it is empty), then the closing space.
inline void EanEndSymbol(char* fontString, size_t at, std::string_view addOn, bool leadingSpace) {
  if (!addOn.empty())
    at += EanWriteAddOn(addOn.data(), addOn.size(), leadingSpace, fontString + at);
  fontString[at++] = ' ';
  fontString[at] = '\0';
}

// How EanSplitAddOn reads `count` filtered digits for a symbol of
// `dataLength` data digits: the data digits it draws (fewer when fewer were
// typed), whether the next one is a typed check digit, and the length of the
// add-on after them (0, 2 or 5). Digits beyond these are dropped.
struct EanDigitLayout {
  size_t data;
  bool typedCheck;
  size_t addOn;
  constexpr size_t Kept() const { return data + (typedCheck ? 1 : 0) + addOn; }
};
constexpr EanDigitLayout EanLayoutOf(size_t count, size_t dataLength) {
  const bool typedCheck =
      count == dataLength + 1 || count == dataLength + 3 || count == dataLength + 6;
  const size_t rest = count - (typedCheck ? 1 : 0);
  const size_t addOn = rest == dataLength + 5 ? 5 : rest == dataLength + 2 ? 2 : 0;
  return {rest < dataLength ? rest : dataLength, typedCheck, addOn};
}
static_assert(EanLayoutOf(13, 12).Kept() == 13 && EanLayoutOf(18, 12).Kept() == 18 &&
              EanLayoutOf(16, 12).Kept() == 12 && EanLayoutOf(5, 12).Kept() == 5);

// Splits off an add-on and drops a typed check digit: `count` filtered
// digits give `dataLength` data digits (or fewer, when fewer were typed) and
// the add-on digits in `addOn`, which is empty when there is none. Gives the
// number of data digits, which stay at the front of `digits`.
size_t EanSplitAddOn(WorkString& digits, size_t count, size_t dataLength, WorkString& addOn);

// Twelve data digits (the typed check digit dropped), then an add-on of two
// or five digits. Fewer digits give a partial symbol; no digit at all gives
// the empty text.
const char* WriteEAN13(const char* input, char* fontString);
inline const char* EncodeEAN13(const char* input) { return InOwnStorage<WriteEAN13>(input); }

// The EAN-13 FontString of `count` (1 to 12) data digits at `digits`, which
// has room for the check digit after them and 16 bytes to read, and `addOn`
// ("" for none): what WriteEAN13 draws once it has the digits.
const char* DrawEAN13(char* digits, size_t count, std::string_view addOn, char* fontString);
// The same of twelve data digits, given as the codes of the first eight and
// of the last four (the first lowest, the bytes above them 0), and their
// check digit.
const char* DrawFullEAN13(uint64_t first8, uint64_t last4, char check, std::string_view addOn,
                          char* fontString);

// Eleven data digits (the typed check digit dropped), then an add-on of two
// or five digits. Fewer digits give a partial symbol.
const char* WriteUPCA(const char* input, char* fontString);
inline const char* EncodeUPCA(const char* input) { return InOwnStorage<WriteUPCA>(input); }

// Why an EAN-13 or a UPC-A of `input` would not carry the digits as typed:
// fewer than the data digits (a partial symbol, which no scanner reads),
// more than the data, a check digit and an add-on of two or five (the rest
// dropped), or a typed check digit that the data digits do not give. Gives
// nullptr when the symbol carries every digit as typed. Hosts that report a
// refusal call it before the writer; the writers themselves keep drawing
// what they always drew. Valid until the next call.
const char* EAN13Shortfall(const char* input);
const char* UPCAShortfall(const char* input);
// Why EncodeEAN8 refuses `input`: it holds other than seven digits.
const char* EAN8Shortfall(const char* input);

// Exactly seven digits. Any other count writes a refusal message to standard
// output and gives the empty text.
const char* WriteEAN8(const char* input, char* fontString);
inline const char* EncodeEAN8(const char* input) { return InOwnStorage<WriteEAN8>(input); }
// EncodeEAN8 for hosts that report a refusal themselves: the same
// FontString, the empty text for a refusal, and no message.
const char* WriteEAN8WithoutMessage(const char* input, char* fontString);
inline const char* EncodeEAN8WithoutMessage(const char* input) {
  return InOwnStorage<WriteEAN8WithoutMessage>(input);
}

// The extension's and the command's own EAN/UPC functions; the legacy
// catalogue has none of them. Each refuses a text it cannot carry as typed,
// with the reason in its Refusal(), and gives in its Carried() what a
// scanner reads: the digits and, after a space, the add-on.

// UPC-E: 6 digits (number system 0), 7 (the number system, 0 or 1, first),
// 8 (and the check digit last) or a UPC-A that zero suppression shortens;
// then maybe an add-on of 2 or 5 digits.
const char* WriteUPCE(const char* input, char* fontString);
inline const char* EncodeUPCE(const char* input) { return InOwnStorage<WriteUPCE>(input); }
const char* UPCERefusal();
const char* UPCECarried();

// The EAN-13 of an ISBN: ISBN-13 (978 or 979) or ISBN-10 (made 978), any
// hyphens and spaces, an optional "ISBN" prefix, the check digit verified;
// then maybe a price add-on of 5 digits after a space.
const char* WriteISBN(const char* input, char* fontString);
inline const char* EncodeISBN(const char* input) { return InOwnStorage<WriteISBN>(input); }
// The EAN-13 of an ISSN: 977, its 7 digits, the sequence variant (2 digits;
// "00" when `variant` is empty) and the check digit; then maybe an issue
// add-on of 2 digits after a space.
const char* WriteISSNVariant(const char* input, const char* variant, char* fontString);
const char* WriteISSN(const char* input, char* fontString);
inline const char* EncodeISSN(const char* input) { return InOwnStorage<WriteISSN>(input); }
// Of the last WriteISBN or WriteISSN(Variant).
const char* BookNumberRefusal();
const char* BookNumberCarried();

}  // namespace barfont
