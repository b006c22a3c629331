#include "encoders/code128/gs1_128.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_rules.h"
#include "encoders/code128/code128_shortest.h"
#include "encoders/code128/gs1_ai_index.h"
#include "encoders/code128/gs1_ai_table.h"
#include "encoders/code128/gs1_check.h"
#include "encoders/code128/gs1_message.h"
#include "text/ascii.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// GS1-128 carries at most 48 data characters: the AIs, their data and the
// FNC1 separators between elements.
constexpr size_t kMaxDataCharacters = 48;

template <typename... Parts>
Gs1128Result Refuse(const Parts&... parts) {
  return {"", gs1::Refusal(parts...)};
}

}  // namespace

const char* CheckGs1ElementStrings(std::string_view input) {
  static Gs1Elements elements;
  return ReadGs1Bracketed(TrimSpaces(input), elements);
}

namespace {

// The data characters of the elements: the AIs, their data and the FNC1
// separators.
size_t DataCharacters(std::span<const Gs1Element> elements) {
  // Needs at least one element. For (01)09501101530003(10)AB1 the count starts at 1, gains 16 less
  // 1 for the predefined length of (01), then 5, giving 21.
  size_t characters = elements.size() - 1;  // a separator after each element but the last, at most
  for (const Gs1Element& element : elements) {
    characters += element.digits.size() + element.value.size();
    characters -= gs1::HasPredefinedLength(*element.ai);
  }
  // The last element never had a separator counted, so the one subtracted for its predefined
  // length is added back.
  return characters + gs1::HasPredefinedLength(*elements.back().ai);
}

Gs1128Result RefuseTooMany(std::span<const Gs1Element> elements) {
  return Refuse("the elements make ", DataCharacters(elements),
                " data characters with their separators, more than the ", kMaxDataCharacters,
                " of GS1-128");
}

// memcpy inline for the 48 bytes at most of an element's data: eight
// bytes at a time, the last eight overlapping the ones before, and no byte
// read outside the data.
void CopyShort(char* to, std::string_view from) {
  const size_t n = from.size();
  if (n >= 8) {
    for (size_t at = 0; at + 8 < n; at += 8) std::memcpy(to + at, from.data() + at, 8);
    std::memcpy(to + n - 8, from.data() + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from.data(), 4);
    std::memcpy(to + n - 4, from.data() + n - 4, 4);
  } else {
    for (size_t at = 0; at < n; ++at) to[at] = from[at];
  }
}

// The data's runs for the Code 128 writer, found as the data is put
// together: the AIs are digits, and so is the data of an AI whose every
// part is; other data is read a byte at a time.
struct Runs {
  std::array<Code128Run, kCode128MostRuns> runs;
  size_t count = 0;
  size_t gap = 0, firstOther = kCode128NoOther, digits = 0;

  void End() {
    runs[count++] = {static_cast<uint8_t>(gap), static_cast<uint8_t>(firstOther),
                     static_cast<uint8_t>(digits), 0};
    gap = digits = 0;
    firstOther = kCode128NoOther;
  }
  void Fnc1() {
    if (digits > 0) End();
    ++gap;
  }
  void Other() {
    if (digits > 0) End();
    if (firstOther == kCode128NoOther) firstOther = gap;
    ++gap;
  }
  void Of(std::string_view data) {
    for (const char c : data) {
      if (IsDigit(c)) ++digits;
      else Other();
    }
  }
  size_t Ended() {
    if (gap + digits > 0) End();
    return count;
  }
};

}  // namespace

Gs1128Result EncodeGs1128(const char* input) {
  static Gs1Elements elements;
  const char* refusal = ReadGs1Bracketed(TrimSpaces(input), elements);
  if (refusal[0] != '\0') return {"", refusal};

  // FNC1, then the elements and their separators, at most 1 + 48 bytes:
  // copying stops before an element would pass them.
  static WorkString data;
  Runs runs;
  const std::span<const Gs1Element> view = elements.View();
  size_t length = 0;
  data[length++] = static_cast<char>(kCode128Fnc1);
  runs.Fnc1();
  for (size_t i = 0; i < view.size(); ++i) {
    const Gs1Element& element = view[i];
    if (length + element.digits.size() + element.value.size() > 1 + kMaxDataCharacters)
      return RefuseTooMany(view);
    // Four bytes of the text: the AI's 2 to 4 digits, ")" and data follow.
    std::memcpy(data + length, element.digits.data(), 4);
    length += element.digits.size();
    runs.digits += element.digits.size();
    CopyShort(data + length, element.value);
    length += element.value.size();
    if (gs1::index::kFacts[gs1::index::RowOf(element.ai)].digitsOnly)
      runs.digits += element.value.size();
    else runs.Of(element.value);
    if (i + 1 < view.size() && !gs1::HasPredefinedLength(*element.ai)) {
      data[length++] = static_cast<char>(kCode128Fnc1);
      runs.Fnc1();
    }
  }
  if (length > 1 + kMaxDataCharacters) return RefuseTooMany(view);
  data[length] = '\0';

  static WorkString symbol;
  const char* fontString =
      WriteCode128ShortestOfRuns({data, length}, runs.runs.data(), runs.Ended(), symbol);
  if (fontString[0] == '\0') return Refuse("the elements are too long for a FontString");
  return {fontString, "", data};
}

namespace {
// Holds pointers, not copies; empty texts until the first WriteGs1128.
Gs1128Result gLast = {"", "", ""};
}  // namespace

const char* WriteGs1128(const char* input, char* fontString) {
  gLast = EncodeGs1128(input);
  // A refusal has an empty FontString, so only the terminator is written.
  const size_t length = strnlen(gLast.fontString, kWorkStringMaxLength);
  std::memcpy(fontString, gLast.fontString, length);
  fontString[length] = '\0';
  return fontString;
}

const char* Gs1128Refusal() { return gLast.refusal; }
const char* Gs1128Carried() { return gLast.data; }

}  // namespace barfont
