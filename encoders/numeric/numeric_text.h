// Helpers shared by the numeric encoders.
#pragma once

#include <cstddef>
#include <cstdint>

#include "encoders/numeric/numeric.h"
#include "text/work_string.h"

namespace barfont::numeric {

// The modulo 10 check digit of a sum that is zero or more: Postnet's of the
// plain digit sum, MSI's of its doubled one. Interleaved 2 of 5's weighted
// 3 and 1 is the GS1 rule of text/check_digit.h.
inline char ModTenCheckDigit(int32_t sum) { return static_cast<char>('0' + (10 - sum % 10) % 10); }

// Closes the Postnet and MSI frame around the `count` digits that stand in
// `out` after its "(": writes the "(", `check`, ")" and a space. `count` is at
// most 251.
inline void CloseBracketFrame(char* out, size_t count, char check) {
  out[0] = kBracketFrameStart;
  out[count + 1] = check;
  out[count + 2] = kBracketFrameStop;
  out[count + 3] = ' ';
  out[count + 4] = '\0';
}

// Upper bound on digits for the Postnet and MSI frame: "(", check digit, ")"
// and the space take four of the 255 characters.
inline constexpr size_t kMaxBracketDigits = kWorkStringMaxLength - 4;

}  // namespace barfont::numeric
