// GS1-128: element strings in their bracketed form, "(01)09501101530003(10)AB1",
// checked against the AI table and written as a Code 128 FontString that
// starts with FNC1.
#pragma once

#include <string_view>

namespace barfont {

// Exactly one of fontString and refusal is not empty: the empty text, or
// spaces only, is refused too ("no AI: the text is empty"), so a host that
// gives the empty text for an empty cell checks for it before the call. All
// stay valid until the next call.
struct Gs1128Result {
  const char* fontString;
  // Why the text was refused, naming the element and what is wrong with it:
  // "AI (01) needs 14 digits, got 13". Printable ASCII only.
  const char* refusal;
  // The data the FontString carries, as EncodeCode128Auto got it: byte 202
  // (FNC1), the elements, byte 202 for each separator; "" when refused.
  const char* data = "";
};

// Trims spaces at the ends of `input`, checks every element against its AI
// and refuses what breaks a rule; nothing is repaired. The symbol's data is
// FNC1, then the elements, with an FNC1 after each element whose AI is not of
// predefined length but the last, encoded by EncodeCode128Auto.
Gs1128Result EncodeGs1128(const char* input);

// The element strings checked as EncodeGs1128 checks them, without GS1-128's
// limit of 48 data characters (the 2D symbols carry more): "" when every
// element passes, else the refusal, valid until the next call.
const char* CheckGs1ElementStrings(std::string_view input);

// EncodeGs1128 as a FontStringWriter: the FontString into `fontString`, the
// empty text for a refusal. The last call's refusal and data stay readable
// through Gs1128Refusal and Gs1128Carried until the next call.
const char* WriteGs1128(const char* input, char* fontString);
const char* Gs1128Refusal();
const char* Gs1128Carried();

}  // namespace barfont
