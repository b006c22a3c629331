#include "encoders/itf14/itf14.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "encoders/numeric/i2of5_font_bytes.h"
#include "text/ascii.h"

namespace barfont {
namespace {

constexpr size_t kDigits = 14;

// The reason of the last refusal: the longest is a character's, under 64.
char refusal[64] = "";
char carried[kDigits + 1] = "";

const char* Refuse(const char* why, char* fontString) {
  std::snprintf(refusal, sizeof refusal, "%s", why);
  fontString[0] = '\0';
  return fontString;
}

bool IsSeparator(char c) { return c == ' ' || c == '-' || c == '.' || c == '/'; }

// GS1's check digit of the first 13 digits: weights 3 and 1 from the right,
// 3 on the rightmost.
int CheckDigit(const char* digits) {
  int sum = 0;
  for (size_t i = 0; i < kDigits - 1; ++i) sum += (i % 2 == 0 ? 3 : 1) * (digits[i] - '0');
  return (10 - sum % 10) % 10;
}

// The FontString of `count` digits, refused unless they are a GTIN-14 or
// its first 13.
const char* Draw(char* digits, size_t count, char* fontString) {
  if (count != kDigits && count != kDigits - 1) {
    char why[48];
    std::snprintf(why, sizeof why, "%zu digits, not 13 or 14", count);
    return Refuse(why, fontString);
  }
  const int check = CheckDigit(digits);
  if (count == kDigits && digits[kDigits - 1] - '0' != check) {
    char why[48];
    std::snprintf(why, sizeof why, "the check digit is %d, not %c", check, digits[kDigits - 1]);
    return Refuse(why, fontString);
  }
  digits[kDigits - 1] = static_cast<char>('0' + check);

  size_t at = 0;
  fontString[at++] = kI2of5Start;
  for (size_t i = 0; i < kDigits; i += 2)
    fontString[at++] =
        kI2of5PairFontBytes[static_cast<size_t>(10 * (digits[i] - '0') + (digits[i + 1] - '0'))];
  fontString[at++] = kI2of5Stop;
  fontString[at] = '\0';
  std::memcpy(carried, digits, kDigits);
  refusal[0] = '\0';
  return fontString;
}

}  // namespace

const char* WriteItf14(const char* input, char* fontString) {
  char digits[kDigits];
  // The usual text first: the digits alone. The loop stops at the NUL.
  size_t count = 0;
  while (count < kDigits && IsDigit(input[count])) digits[count] = input[count], ++count;
  if (count >= kDigits - 1 && input[count] == '\0') return Draw(digits, count, fontString);
  count = 0;
  for (const char* at = input; *at != '\0'; ++at) {
    const char c = *at;
    if (IsDigit(c)) {
      if (count == kDigits) return Refuse("more than 14 digits", fontString);
      digits[count++] = c;
    } else if (!IsSeparator(c)) {
      const unsigned byte = static_cast<unsigned char>(c);
      char why[48];
      if (byte >= 0x21 && byte < 0x7F) std::snprintf(why, sizeof why, "'%c' is not a digit", c);
      else std::snprintf(why, sizeof why, "byte %u is not a digit", byte);
      return Refuse(why, fontString);
    }
  }
  return Draw(digits, count, fontString);
}

const char* Itf14Refusal() { return refusal; }
const char* Itf14Carried() { return carried; }

}  // namespace barfont
