#include <cstddef>
#include <cstdint>

#include "encoders/numeric/i2of5_font_bytes.h"
#include "encoders/numeric/numeric.h"
#include "text/check_digit.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// Writes byte 203, the pair characters of the even-length `digits`, byte 204
// and a space. Interleaved 2 of 5 draws each pair as one character, the
// first digit in the bars and the second in the spaces (ISO/IEC 16390), so
// the font has a glyph for each pair. At most 255 digits give at most 127
// pairs, so the frame fits.
void WritePairFrame(char* out, const char* digits, size_t count) {
  size_t at = 0;
  out[at++] = kI2of5Start;
  for (size_t i = 0; i + 1 < count; i += 2)
    out[at++] =
        kI2of5PairFontBytes[static_cast<size_t>(10 * (digits[i] - '0') + (digits[i + 1] - '0'))];
  out[at++] = kI2of5Stop;
  out[at++] = ' ';
  out[at] = '\0';
}

// As WritePairFrame over the odd-length `digits` and their modulo 10 check
// digit, which closes the last pair: the optional check digit of ISO/IEC
// 16390, computed as the GS1 check digit (GS1 General Specifications 7.9.1),
// weights 3 and 1 from the last digit.
void WriteCheckedPairFrame(char* out, const char* digits, size_t count) {
  size_t at = 0;
  out[at++] = kI2of5Start;
  for (size_t i = 0; i + 1 < count; i += 2)
    out[at++] =
        kI2of5PairFontBytes[static_cast<size_t>(10 * (digits[i] - '0') + (digits[i + 1] - '0'))];
  const int last = digits[count - 1] - '0';
  const int check = Gs1CheckDigit({digits, count});
  out[at++] = kI2of5PairFontBytes[static_cast<size_t>(10 * last + check)];
  out[at++] = kI2of5Stop;
  out[at++] = ' ';
  out[at] = '\0';
}

// The digits are kept one byte in, so that the "0" that makes their number
// even can go in front without a copy.
struct PaddableDigits {
  char bytes[kWorkStringBytes + 1];
  // KeepDigits writes up to digits()[kWorkStringMaxLength].
  static_assert(sizeof bytes >= 1 + kWorkStringMaxLength + 1);
  char* digits() { return bytes + 1; }
  // The digits with the "0" in front when `padded`.
  const char* Padded(bool padded) {
    bytes[0] = '0';
    return padded ? bytes : bytes + 1;
  }
};

}  // namespace

const char* WriteI2of5(const char* input, char* fontString) {
  PaddableDigits kept;
  fontString[0] = '\0';

  const auto [trimmed, length] = TrimLeftThenRight(input);
  const ptrdiff_t digits = KeepDigits(trimmed, length, kept.digits(), kWorkStringMaxLength);
  if (digits < 0) return fontString;
  const size_t count = static_cast<size_t>(digits);
  // Interleaved 2 of 5 carries an even number of digits (ISO/IEC 16390): a
  // "0" goes in front of an odd count.
  const bool padded = count % 2 == 1;
  if (count + (padded ? 1 : 0) > kWorkStringMaxLength) return fontString;

  WritePairFrame(fontString, kept.Padded(padded), count + (padded ? 1 : 0));
  return fontString;
}

const char* WriteI2of5Mod10(const char* input, char* fontString) {
  PaddableDigits kept;
  fontString[0] = '\0';

  const auto [trimmed, length] = TrimLeftThenRight(input);
  const ptrdiff_t digits = KeepDigits(trimmed, length, kept.digits(), kWorkStringMaxLength);
  if (digits < 0) return fontString;
  const size_t count = static_cast<size_t>(digits);
  // The "0" goes in front of an even count, so that with the check digit the
  // data is even.
  const bool padded = count % 2 == 0;
  if (count + (padded ? 1 : 0) + 1 > kWorkStringMaxLength) return fontString;

  // The "0" in front adds nothing to the check digit's sum.
  WriteCheckedPairFrame(fontString, kept.Padded(padded), count + (padded ? 1 : 0));
  return fontString;
}

}  // namespace barfont
