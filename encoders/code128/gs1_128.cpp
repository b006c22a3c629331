#include "encoders/code128/gs1_128.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_rules.h"
#include "encoders/code128/code128_shortest.h"
#include "encoders/code128/gs1_ai_table.h"
#include "encoders/code128/gs1_check.h"
#include "encoders/code128/gs1_message.h"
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

// HasPredefinedLength of each row of the table, worked out once.
constexpr std::array<bool, gs1::kAis.size()> kPredefinedLength = [] {
  std::array<bool, gs1::kAis.size()> predefined{};
  for (size_t i = 0; i < predefined.size(); ++i)
    predefined[i] = gs1::HasPredefinedLength(gs1::kAis[i]);
  return predefined;
}();

// The symbol's data: FNC1 first, then the elements and their separators, cut
// where it would overflow (the 48-character rule refuses such a text).
struct SymbolData {
  WorkString bytes;
  size_t length;

  void Add(std::string_view part) {
    const size_t taken = std::min(part.size(), kWorkStringMaxLength - length);
    std::memcpy(bytes + length, part.data(), taken);
    length += taken;
    bytes[length] = '\0';
  }
};

}  // namespace

const char* CheckGs1ElementStrings(std::string_view input) {
  static Gs1Elements elements;
  return ReadGs1Bracketed(TrimSpaces(input), elements);
}

Gs1128Result EncodeGs1128(const char* input) {
  static Gs1Elements elements;
  const char* refusal = ReadGs1Bracketed(TrimSpaces(input), elements);
  if (refusal[0] != '\0') return {"", refusal};

  static SymbolData data;
  data.length = 0;
  constexpr char kFnc1[] = {static_cast<char>(kCode128Fnc1), '\0'};
  data.Add(kFnc1);
  size_t characters = 0;
  bool separatorDue = false;
  for (const Gs1Element& element : elements.View()) {
    if (separatorDue) {
      data.Add(kFnc1);
      ++characters;
    }
    data.Add(element.digits);
    data.Add(element.value);
    characters += element.digits.size() + element.value.size();
    separatorDue = !kPredefinedLength[static_cast<size_t>(element.ai - gs1::kAis.data())];
  }
  if (characters > kMaxDataCharacters)
    return Refuse("the elements make ", characters,
                  " data characters with their separators, more than the ", kMaxDataCharacters,
                  " of GS1-128");

  static WorkString symbol;
  const char* fontString = WriteCode128Shortest({data.bytes, data.length}, symbol);
  if (fontString[0] == '\0') return Refuse("the elements are too long for a FontString");
  return {fontString, "", data.bytes};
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
