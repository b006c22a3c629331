#include <cstddef>
#include <cstdint>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_rules.h"
#include "text/digits.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// Sets A and B differ only in the start character: the text's bytes are the
// data bytes themselves, written straight after the start character.
// Compatibility: in ISO/IEC 15417 set A carries control characters where set
// B carries lower case, so a lower-case letter typed into set A is drawn as
// the value of a control character, and a control character typed into
// either set gives a byte with no symbol; kept because saved sheets must
// recompute to the FontStrings they hold.
const char* WriteOneSet(const char* input, uint8_t start, char* fontString) {
  fontString[0] = '\0';
  const auto [trimmed, length] = TrimLeftThenRight(input);
  if (length > kCode128MaxData) return fontString;

  // Typed values: a byte 194 in the text counts 94, though the space, which
  // is written as 194, counts 0.
  // Compatibility: ISO/IEC 15417 sums the values the bars carry, and a byte
  // 194 draws value 0, so its check character does not match; kept because
  // saved sheets must recompute to the FontStrings they hold.
  int32_t sum = StartValueOf(start);
  for (size_t i = 0; i < length; ++i) {
    const uint8_t byte = static_cast<uint8_t>(trimmed[i]);
    sum += Code128TypedValueOf(byte) * static_cast<int32_t>(i + 1);
    fontString[i + 1] =
        byte == ' ' ? static_cast<char>(Code128FontByte(0)) : static_cast<char>(byte);
  }
  Code128FrameInPlace(fontString, start, length, Code128CheckFontByte(sum));
  return fontString;
}

// The digit string, its trailing "0" included, holds at most 254 digits:
// 127 pairs.
constexpr size_t kMaxDigits = kWorkStringMaxLength - 1;

}  // namespace

const char* WriteCode128A(const char* input, char* fontString) {
  return WriteOneSet(input, kCode128StartA, fontString);
}

const char* WriteCode128B(const char* input, char* fontString) {
  return WriteOneSet(input, kCode128StartB, fontString);
}

const char* WriteCode128C(const char* input, char* fontString) {
  WorkString digits;
  fontString[0] = '\0';

  const auto [trimmed, length] = TrimLeftThenRight(input);
  const ptrdiff_t kept = KeepDigits(trimmed, length, digits, kMaxDigits);
  if (kept < 0) return fontString;
  size_t count = static_cast<size_t>(kept);
  // Compatibility: ISO/IEC 15417 carries an odd last digit in set A or B;
  // here a "0" is added to make it a pair, which changes the data; kept
  // because saved sheets must recompute to the FontStrings they hold.
  if (count % 2 == 1) digits[count++] = '0';

  // Each pair of digits is one symbol character of set C, its value 00 to
  // 99, written straight after the start character.
  const size_t pairs = count / 2;
  int32_t sum = StartValueOf(kCode128StartC);
  for (size_t k = 0; k < pairs; ++k) {
    const int32_t value = (digits[2 * k] - '0') * 10 + (digits[2 * k + 1] - '0');
    sum += value * static_cast<int32_t>(k + 1);
    fontString[k + 1] = static_cast<char>(Code128FontByte(value));
  }
  Code128FrameInPlace(fontString, kCode128StartC, pairs, Code128CheckFontByte(sum));
  return fontString;
}

}  // namespace barfont
