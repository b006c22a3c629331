// GS1-128: element strings in their bracketed form, "(01)09501101530003(10)AB1",
// checked against the AI table and written as a Code 128 FontString that
// starts with FNC1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace barfont {

// One element string as typed: its AI's digits and its data.
struct Gs1Element {
  std::string_view ai;
  std::string_view data;
  bool predefinedLength;  // no FNC1 follows it in GS1-128
};

// The elements of a text that passed every check, in their order, or the
// refusal ("" when none). An element takes at least 5 characters.
struct Gs1Elements {
  std::array<Gs1Element, 64> elements;
  size_t count;
  const char* refusal;
};

// Trims spaces at the ends of `input` and checks every element against its
// AI, as EncodeGs1128 does but for the length GS1-128 can carry. The views
// point into `input`; all stay valid until the next call.
const Gs1Elements& CheckGs1ElementStrings(const char* input);

// Exactly one of fontString and refusal is not empty. All stay valid until
// the next call.
struct Gs1128Result {
  const char* fontString;
  // Why the text was refused, naming the element and what is wrong with it:
  // "AI (01) needs 14 digits, got 13". Printable ASCII only.
  const char* refusal;
  // The data the FontString carries, as WriteCode128Shortest got it: byte 202
  // (FNC1), the elements, byte 202 for each separator; "" when refused.
  const char* data = "";
};

// Checks the elements (CheckGs1ElementStrings) and refuses what breaks a
// rule; nothing is repaired. The symbol's data is
// FNC1, then the elements, with an FNC1 after each element whose AI is not of
// predefined length but the last, in the fewest symbol characters
// (WriteCode128Shortest).
Gs1128Result EncodeGs1128(const char* input);

// EncodeGs1128 as a FontStringWriter: the FontString into `fontString`, the
// empty text for a refusal. The last call's refusal and data stay readable
// through Gs1128Refusal and Gs1128Carried until the next call.
const char* WriteGs1128(const char* input, char* fontString);
const char* Gs1128Refusal();
const char* Gs1128Carried();

}  // namespace barfont
