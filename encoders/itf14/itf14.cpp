#include "encoders/itf14/itf14.h"

#include <cstddef>
#include <string_view>

#include "encoders/numeric/i2of5_font_bytes.h"
#include "text/ascii.h"
#include "text/check_digit.h"

namespace barfont {
namespace {

constexpr size_t kDigits = 14;

bool IsSeparator(char c) { return c == ' ' || c == '-' || c == '.' || c == '/'; }

// The ITF-14 of the 14 `digits`, which it carries.
Encoding Itf14Of(const char* digits) {
  // Start, the seven pairs of digits, stop: an Interleaved 2 of 5 symbol of
  // exactly 14 digits, as the GS1 General Specifications fix ITF-14. The
  // bearer bars and quiet zones are the font's to draw.
  Encoding encoding;
  char* fontString = encoding.text;
  size_t at = 0;
  fontString[at++] = kI2of5Start;
  for (size_t i = 0; i < kDigits; i += 2)
    fontString[at++] =
        kI2of5PairFontBytes[static_cast<size_t>(10 * (digits[i] - '0') + (digits[i + 1] - '0'))];
  fontString[at++] = kI2of5Stop;
  fontString[at] = '\0';
  encoding.Carry({digits, kDigits});
  return encoding;
}

}  // namespace

Encoding EncodeItf14(const char* input, const char* /*option*/) {
  // The digits, with the separators between them dropped.
  char digits[kDigits];
  size_t count = 0;
  for (const char* at = input; *at != '\0'; ++at) {
    const char c = *at;
    if (IsDigit(c)) {
      if (count == kDigits) return Encoding(Refusal::Of("more than 14 digits"));
      digits[count++] = c;
    } else if (!IsSeparator(c)) {
      return Encoding(refusals::NotA(c, "a digit"));
    }
  }
  if (count != kDigits && count != kDigits - 1)
    return Encoding(Refusal::Of(count, " digits, not 13 or 14"));
  // The GTIN's check digit (GS1 General Specifications 7.9.1): added to 13
  // digits, checked in 14.
  const char check = static_cast<char>('0' + Gs1CheckDigit({digits, kDigits - 1}));
  if (count == kDigits && digits[kDigits - 1] != check)
    return Encoding(refusals::WrongCheckDigit(check, digits[kDigits - 1]));
  digits[kDigits - 1] = check;

  return Itf14Of(digits);
}

}  // namespace barfont
