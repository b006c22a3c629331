// The EAN-13 of twelve data digits given as the codes of the first eight
// and of the last four (the first lowest, the bytes above them 0) and their
// check digit: the readable leading digit, the guards and each half's six
// digits moved to their bytes in one word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "encoders/eanupc/ean_add_on.h"
#include "encoders/eanupc/ean_font_bytes.h"

namespace barfont {
namespace ean13_full {

inline constexpr size_t kHalf = 6;  // digits drawn on each side of the centre guard

// The 12 digits of a full symbol's body (the leading digit's word `first8`,
// its bytes 1 to 7, then `last4` and `check`) at `out` in their sets, the
// centre guard between the halves and the outer guard after them: 14
// bytes, each half's six digits moved to their bytes in one word. The words
// write 8 bytes each; the next write covers the two beyond each half.
inline size_t DrawFullBody(uint64_t first8, uint64_t last4, char check, int leading, char* out) {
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
inline size_t DrawFullSymbol(uint64_t first8, uint64_t last4, char check, char* fontString) {
  const int leading = static_cast<int>(first8 & 0xFF) - '0';
  fontString[0] = EanReadableFontByte(leading);
  fontString[1] = kEanOuterGuard;
  return 2 + DrawFullBody(first8, last4, check, leading, fontString + 2);
}

}  // namespace ean13_full

// The FontString, with an add-on of `addOnLength` (0, 2 or 5) digits whose
// codes are the low bytes of `addOn`.
inline const char* DrawFullEAN13(uint64_t first8, uint64_t last4, char check, uint64_t addOn,
                                 size_t addOnLength, char* fontString) {
  EanEndSymbolOfCodes(fontString, ean13_full::DrawFullSymbol(first8, last4, check, fontString),
                      addOn, addOnLength, true);
  return fontString;
}

}  // namespace barfont
