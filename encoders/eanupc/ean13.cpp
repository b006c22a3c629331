#include <cstdint>
#include <cstring>

#include "encoders/eanupc/ean_add_on.h"
#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 12;  // the leading digit and the 11 of the bars
constexpr size_t kHalf = 6;         // digits drawn on each side of the centre guard

// The 12 digits of a full symbol's body (the leading digit's word `first8`,
// its bytes 1 to 7, then `last4` and `check`) at `out` in their sets, the
// centre guard between the halves and the outer guard after them: 14
// bytes, each half's six digits moved to their bytes in one word. The words
// write 8 bytes each; the next write covers the two beyond each half.
size_t DrawFullBody(uint64_t first8, uint64_t last4, char check, int leading, char* out) {
  const uint64_t left = (first8 >> 8) + ean_font_bytes::kHalfMoves.left[leading];
  std::memcpy(out, &left, sizeof left);
  out[kHalf] = kEanCentreGuard;
  const uint64_t rightCodes =
      first8 >> 56 | last4 << 8 | uint64_t{static_cast<uint8_t>(check)} << 40;
  const uint64_t right = rightCodes + ean_font_bytes::kHalfMoves.right;
  std::memcpy(out + kHalf + 1, &right, sizeof right);
  out[2 * kHalf + 1] = kEanOuterGuard;
  return 2 * kHalf + 2;
}

// The leading digit, the outer guard and the body of twelve data digits
// given as DrawFullEAN13 takes them; gives the end.
size_t DrawFullSymbol(uint64_t first8, uint64_t last4, char check, char* fontString) {
  const int leading = static_cast<int>(first8 & 0xFF) - '0';
  fontString[0] = EanReadableFontByte(leading);
  fontString[1] = kEanOuterGuard;
  return 2 + DrawFullBody(first8, last4, check, leading, fontString + 2);
}

}  // namespace

const char* WriteEAN13(const char* input, char* fontString) {
  static WorkString digits, addOn;
  digits[0] = addOn[0] = fontString[0] = '\0';

  const size_t count = EanSplitAddOn(digits, EanFilterDigits(input, digits), kDataDigits, addOn);
  if (count == 0) return fontString;
  // Compatibility: an EAN-13 symbol carries exactly 13 digits; fewer are
  // drawn here as a partial symbol with a check digit of its own; kept
  // because saved sheets must recompute to the FontStrings they hold.
  return DrawEAN13(digits, count, addOn, fontString);
}

const char* DrawFullEAN13(uint64_t first8, uint64_t last4, char check, std::string_view addOn,
                          char* fontString) {
  EanEndSymbol(fontString, DrawFullSymbol(first8, last4, check, fontString), addOn, true);
  return fontString;
}

const char* DrawFullEAN13(uint64_t first8, uint64_t last4, char check, uint64_t addOn,
                          size_t addOnLength, char* fontString) {
  EanEndSymbolOfCodes(fontString, DrawFullSymbol(first8, last4, check, fontString), addOn,
                      addOnLength, true);
  return fontString;
}

const char* DrawEAN13(char* digits, size_t count, std::string_view addOn, char* fontString) {
  // The bars draw the data after the leading digit, then the check digit.
  // The leading and body digits are digits here: the bytes are looked up
  // without checks.
  if (count == kDataDigits) {
    const uint64_t first8 = digits_detail::WordAt(digits),
                   last4 = digits_detail::WordAt(digits + 8) & 0xFFFFFFFF;
    const char check = static_cast<char>('0' + EanCheckDigitOfTwelve(first8, last4));
    digits[count] = check;
    return DrawFullEAN13(first8, last4, check, addOn, fontString);
  }
  const int leading = digits[0] - '0';
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  digits[count] = static_cast<char>('0' + EanCheckDigit(digits, count));
  const char* body = digits + 1;
  const auto& bytes = ean_font_bytes::kBodyFontBytes.byte[leading];
  for (size_t k = 0; k < count; ++k) {
    fontString[at++] = bytes[k][body[k] - '0'];
    if (k + 1 == kHalf) fontString[at++] = kEanCentreGuard;
  }
  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
