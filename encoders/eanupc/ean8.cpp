#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/eanupc.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 7;
constexpr size_t kHalf = 4;  // digits drawn on each side of the centre guard

constexpr char kRefusal[] =
    "Cannot process; you MUST enter a 7 digit NUMBER for this type of barcode. "
    "Do not use any spaces or dashes.";

// The whole message, with no line end, written straight to descriptor 1
// after whatever the host left in the stdio buffer. Going through stdio
// would make the C library allocate a buffer for a stream the host never
// used, inside the call.
void WriteRefusal() {
  std::fflush(stdout);
  size_t written = 0;
  while (written < sizeof kRefusal - 1) {
    const ssize_t n = write(STDOUT_FILENO, kRefusal + written, sizeof kRefusal - 1 - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
}

}  // namespace

const char* WriteEAN8WithoutMessage(const char* input, char* fontString) {
  fontString[0] = '\0';
  char digits[kWorkStringBytes];
  if (EanFilterDigits(input, digits) != kDataDigits) return fontString;
  // The body: the seven data digits, then their check digit (GS1 General
  // Specifications 7.9.1).
  char body[kDataDigits + 1];
  std::copy_n(digits, kDataDigits, body);
  body[kDataDigits] = static_cast<char>('0' + Gs1CheckDigit({digits, kDataDigits}));

  // The guard, four digits in set A, the centre guard, four in set C, the
  // guard (ISO/IEC 15420 EAN-8).
  size_t at = 0;
  fontString[at++] = kEanOuterGuard;
  for (size_t k = 0; k < kHalf; ++k) fontString[at++] = EanSetFontByte(body[k] - '0', 'A');
  fontString[at++] = kEanCentreGuard;
  for (size_t k = kHalf; k < 2 * kHalf; ++k) fontString[at++] = EanSetFontByte(body[k] - '0', 'C');
  fontString[at++] = kEanOuterGuard;
  fontString[at++] = ' ';
  fontString[at] = '\0';
  return fontString;
}

const char* WriteEAN8(const char* input, char* fontString) {
  WriteEAN8WithoutMessage(input, fontString);
  if (fontString[0] == '\0') WriteRefusal();
  return fontString;
}

}  // namespace barfont
