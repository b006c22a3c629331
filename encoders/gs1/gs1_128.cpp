#include "encoders/gs1/gs1_128.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_shortest.h"
#include "encoders/gs1/gs1_ai_table.h"
#include "encoders/gs1/gs1_check.h"
#include "encoders/gs1/gs1_message.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

constexpr size_t kMaxDataCharacters = Gs1Joined::kMaxDataCharacters;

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
  size_t characters = elements.size() - 1;  // a separator after each element but the last, at most
  for (const Gs1Element& element : elements) {
    characters += element.digits.size() + element.value.size();
    characters -= gs1::HasPredefinedLength(*element.ai);
  }
  return characters + gs1::HasPredefinedLength(*elements.back().ai);
}

Gs1128Result RefuseTooMany(std::span<const Gs1Element> elements) {
  return Refuse("the elements make ", DataCharacters(elements),
                " data characters with their separators, more than the ", kMaxDataCharacters,
                " of GS1-128");
}

}  // namespace

Gs1128Result EncodeGs1128(const char* input) {
  static Gs1Elements elements;
  static Gs1Joined joined;
  const char* refusal = ReadGs1BracketedJoined(TrimSpaces(input), elements, joined);
  if (refusal[0] != '\0') return {"", refusal};
  if (joined.tooMany) return RefuseTooMany(elements.View());

  static WorkString symbol;
  const char* fontString =
      WriteCode128ShortestOfRuns(joined.Data(), joined.runs.data(), joined.runCount, symbol);
  if (fontString[0] == '\0') return Refuse("the elements are too long for a FontString");
  return {fontString, "", joined.data};
}

namespace {
Gs1128Result gLast = {"", "", ""};
}  // namespace

const char* WriteGs1128(const char* input, char* fontString) {
  gLast = EncodeGs1128(input);
  const size_t length = strnlen(gLast.fontString, kWorkStringMaxLength);
  std::memcpy(fontString, gLast.fontString, length);
  fontString[length] = '\0';
  return fontString;
}

const char* Gs1128Refusal() { return gLast.refusal; }
const char* Gs1128Carried() { return gLast.data; }

}  // namespace barfont
