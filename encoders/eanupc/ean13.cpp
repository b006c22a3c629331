#include <cstdint>
#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 12;  // the leading digit and the 11 of the bars
constexpr size_t kHalf = 6;         // digits drawn on each side of the centre guard

// The 12 digits of a full symbol's body at `body`, the check digit last,
// at `out` in their sets, the centre guard between the halves and the
// outer guard after them: 14 bytes, each half's six digits moved to their
// bytes in one word. The words write 8 bytes each; the next write covers
// the two beyond each half.
size_t DrawFullBody(const char* body, int leading, char* out) {
  using digits_detail::WordAt;
  const uint64_t left = WordAt(body) + ean_font_bytes::kHalfMoves.left[leading];
  std::memcpy(out, &left, sizeof left);
  out[kHalf] = kEanCentreGuard;
  const uint64_t right = (WordAt(body + 4) >> 16) + ean_font_bytes::kHalfMoves.right;
  std::memcpy(out + kHalf + 1, &right, sizeof right);
  out[2 * kHalf + 1] = kEanOuterGuard;
  return 2 * kHalf + 2;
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

const char* DrawEAN13(char* digits, size_t count, std::string_view addOn, char* fontString) {
  // The bars draw the data after the leading digit, then the check digit.
  digits[count] = static_cast<char>('0' + EanCheckDigit<kDataDigits>(digits, count));
  const char* body = digits + 1;

  const int leading = digits[0] - '0';
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  // The leading and body digits are digits here: the bytes are looked up
  // without checks.
  if (count == 2 * kHalf) {
    at += DrawFullBody(body, leading, fontString + at);
  } else {
    const auto& bytes = ean_font_bytes::kBodyFontBytes.byte[leading];
    for (size_t k = 0; k < count; ++k) {
      fontString[at++] = bytes[k][body[k] - '0'];
      if (k + 1 == kHalf) fontString[at++] = kEanCentreGuard;
    }
  }

  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
