#include <cstddef>
#include <cstdint>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"

namespace barfont {
namespace {

using numeric::KeepDigits;

constexpr char kStart = static_cast<char>(203);
constexpr char kStop = static_cast<char>(204);

// The font holds the glyph of pair 00 to 93 at "!" (33) to "~" (126) and that
// of 94 to 99 at 197 to 202, past the codes 127 to 196 it leaves unused.
constexpr int kFirstHighPair = 94;
constexpr int kLowOffset = 33;
constexpr int kHighOffset = 197 - kFirstHighPair;
static_assert(kFirstHighPair - 1 + kLowOffset == 126);
static_assert(99 + kHighOffset == 202);

constexpr char PairCharOf(int pairValue) {
  return static_cast<char>(pairValue + (pairValue < kFirstHighPair ? kLowOffset : kHighOffset));
}

// Writes "0" (when `padded`) and `digits` into `out`; `out` must hold them.
size_t CopyDigits(WorkString& out, const char* digits, size_t count, bool padded) {
  size_t at = 0;
  if (padded) out[at++] = '0';
  for (size_t i = 0; i < count; ++i) out[at++] = digits[i];
  out[at] = '\0';
  return at;
}

// Writes byte 203, the pair characters of the even-length `digits`, byte 204
// and a space. At most 255 digits give at most 127 pairs, so the frame fits.
void WritePairFrame(WorkString& pairs, WorkString& out, const char* digits, size_t count) {
  size_t pairCount = 0;
  for (size_t i = 0; i + 1 < count; i += 2)
    pairs[pairCount++] = PairCharOf(10 * (digits[i] - '0') + (digits[i + 1] - '0'));
  pairs[pairCount] = '\0';

  size_t at = 0;
  out[at++] = kStart;
  for (size_t i = 0; i < pairCount; ++i) out[at++] = pairs[i];
  out[at++] = kStop;
  out[at++] = ' ';
  out[at] = '\0';
}

}  // namespace

const char* EncodeI2of5(const char* input) {
  static TrimmedText trimmed;
  static WorkString digits, evenDigits, pairs, fontString;
  trimmed[0] = digits[0] = evenDigits[0] = pairs[0] = fontString[0] = '\0';

  const size_t length = KeepTrimmed(trimmed, TextTrimRight(TextTrimLeft(input)));
  const ptrdiff_t kept = KeepDigits(trimmed, length, digits, kWorkStringMaxLength);
  if (kept < 0) return fontString;
  const size_t count = static_cast<size_t>(kept);
  const bool padded = count % 2 == 1;
  if (count + (padded ? 1 : 0) > kWorkStringMaxLength) return fontString;

  const size_t evenCount = CopyDigits(evenDigits, digits, count, padded);
  WritePairFrame(pairs, fontString, evenDigits, evenCount);
  return fontString;
}

const char* EncodeI2of5Mod10(const char* input) {
  static TrimmedText trimmed;
  static WorkString digits, data, pairs, fontString;
  trimmed[0] = digits[0] = data[0] = pairs[0] = fontString[0] = '\0';

  const size_t length = KeepTrimmed(trimmed, TextTrimRight(TextTrimLeft(input)));
  const ptrdiff_t kept = KeepDigits(trimmed, length, digits, kWorkStringMaxLength);
  if (kept < 0) return fontString;
  const size_t count = static_cast<size_t>(kept);
  // The "0" goes in front of an even count, so that with the check digit the
  // data is even.
  const bool padded = count % 2 == 0;
  if (count + (padded ? 1 : 0) + 1 > kWorkStringMaxLength) return fontString;

  size_t dataCount = CopyDigits(data, digits, count, padded);
  int32_t sum = 0;
  int32_t weight = 3;
  for (size_t i = dataCount; i > 0; --i) {
    sum += (data[i - 1] - '0') * weight;
    weight = 4 - weight;
  }
  data[dataCount++] = numeric::ModTenCheckDigit(sum);
  data[dataCount] = '\0';
  WritePairFrame(pairs, fontString, data, dataCount);
  return fontString;
}

}  // namespace barfont
