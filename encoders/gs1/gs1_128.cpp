#include "encoders/gs1/gs1_128.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "encoders/code128/code128_rules.h"
#include "encoders/code128/code128_shortest.h"
#include "encoders/gs1/gs1_ai_table.h"
#include "encoders/gs1/gs1_check.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {

size_t Gs1128DataCharacters(std::span<const Gs1Element> elements) {
  size_t characters = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    const Gs1Element& element = elements[i];
    characters += element.digits.size() + element.value.size();
    if (i + 1 < elements.size() && !gs1::HasPredefinedLength(*element.ai)) ++characters;
  }
  return characters;
}

std::string_view JoinGs1128Data(std::span<const Gs1Element> elements, char* data) {
  // GS1 General Specifications 7.8.5, Concatenation: the symbol is start,
  // FNC1, the element strings; FNC1 first marks it as GS1-128.
  size_t length = 0;
  data[length++] = static_cast<char>(kCode128Fnc1);
  for (size_t i = 0; i < elements.size(); ++i) {
    const Gs1Element& element = elements[i];
    std::memcpy(data + length, element.digits.data(), element.digits.size());
    length += element.digits.size();
    std::memcpy(data + length, element.value.data(), element.value.size());
    length += element.value.size();
    // 7.8.5: an element string of no predefined length (the figure of
    // those that have one) ends with FNC1 where another follows it.
    if (i + 1 < elements.size() && !gs1::HasPredefinedLength(*element.ai))
      data[length++] = static_cast<char>(kCode128Fnc1);
  }
  data[length] = '\0';
  return {data, length};
}

Encoding EncodeGs1128(const char* input, const char* /*option*/) {
  Encoding result;
  // Read and check the element strings.
  Gs1Elements elements;
  if (!CheckGs1ElementStrings(TrimSpaces(input), elements, result.refusal)) return result;
  // The symbol's limit of data characters.
  if (const size_t characters = Gs1128DataCharacters(elements.View());
      characters > kGs1128MaxDataCharacters) {
    result.refusal = Refusal::Of("the elements make ", characters,
                                 " data characters with their separators, more than the ",
                                 kGs1128MaxDataCharacters, " of GS1-128");
    return result;
  }
  // Join them into the data, and write that in Code 128.
  WorkString data;
  const std::string_view joined = JoinGs1128Data(elements.View(), data);
  if (WriteCode128Shortest(joined, result.text)[0] == '\0') {
    result.refusal = Refusal::Of("the elements are too long for a FontString");
    return result;
  }
  result.Carry(joined);
  return result;
}

}  // namespace barfont
