#include "encoders/code128/gs1_128.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "encoders/code128/code128_shortest.h"
#include "encoders/code128/code128_rules.h"
#include "encoders/code128/gs1_ai_table.h"
#include "text/work_string.h"

namespace barfont {
namespace {

using gs1::Ai;
using gs1::Charset;
using gs1::Field;
using gs1::Rule;

// GS1-128 carries at most 48 data characters: the AIs, their data and the
// FNC1 separators between elements.
constexpr size_t kMaxDataCharacters = 48;

// A refusal's text, in a static buffer; what does not fit is cut.
struct Message {
  char text[kWorkStringBytes];
  size_t length;

  void Add(std::string_view part) {
    const size_t room = kWorkStringMaxLength - length;
    const size_t taken = std::min(part.size(), room);
    std::memcpy(text + length, part.data(), taken);
    length += taken;
    text[length] = '\0';
  }
  void Add(size_t number) {
    char digits[24];
    size_t count = 0;
    do {
      digits[sizeof digits - 1 - count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    Add(std::string_view(digits + sizeof digits - count, count));
  }
  void Add(char c) { Add(std::string_view(&c, 1)); }
};

Message gMessage;

// A character of the text as a refusal shows it: 'A', a space, or byte 233
// for one outside printable ASCII.
struct Shown {
  uint8_t code;
};
void Add(Message& message, Shown shown) {
  if (shown.code > 32 && shown.code < 127) {
    message.Add('\'');
    message.Add(static_cast<char>(shown.code));
    message.Add('\'');
  } else if (shown.code == ' ') {
    message.Add("a space");
  } else {
    message.Add("byte ");
    message.Add(size_t{shown.code});
  }
}
// Typed text between brackets that is no AI, at most 10 characters of it,
// with "?" for what is not printable.
struct Typed {
  std::string_view text;
};
void Add(Message& message, Typed typed) {
  for (size_t i = 0; i < std::min<size_t>(typed.text.size(), 10); ++i) {
    const uint8_t code = static_cast<uint8_t>(typed.text[i]);
    message.Add(code >= 32 && code < 127 ? static_cast<char>(code) : '?');
  }
  if (typed.text.size() > 10) message.Add("...");
}
void Add(Message& message, std::string_view part) { message.Add(part); }
void Add(Message& message, size_t number) { message.Add(number); }
void Add(Message& message, char c) { message.Add(c); }

template <typename... Parts>
Gs1128Result Refuse(const Parts&... parts) {
  gMessage.length = 0;
  gMessage.text[0] = '\0';
  (Add(gMessage, parts), ...);
  return {"", gMessage.text};
}

std::string_view Trimmed(const char* input) {
  while (*input == ' ') ++input;
  size_t length = std::strlen(input);
  while (length > 0 && input[length - 1] == ' ') --length;
  return {input, length};
}

constexpr bool InCset82(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '%' && c <= '?') return true;  // % & ' ( ) * + , - . / 0-9 : ; < = > ?
  return c == '!' || c == '"' || c == '_';
}

constexpr bool InCharsetByRule(Charset charset, uint8_t c) {
  switch (charset) {
    case Charset::kDigits:
      return c >= '0' && c <= '9';
    case Charset::kCset82:
      return InCset82(c);
    case Charset::kCset39:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '#' || c == '-' || c == '/';
    case Charset::kMinus:
      return c == '-';
  }
  return false;
}

// InCharsetByRule of every byte, one bit a charset: a lookup per character.
constexpr std::array<uint8_t, 256> kCharsetsOf = [] {
  std::array<uint8_t, 256> sets{};
  for (int byte = 0; byte < 256; ++byte)
    for (const Charset charset : {Charset::kDigits, Charset::kCset82, Charset::kCset39, Charset::kMinus})
      if (InCharsetByRule(charset, static_cast<uint8_t>(byte)))
        sets[static_cast<size_t>(byte)] |= static_cast<uint8_t>(1u << static_cast<int>(charset));
  return sets;
}();
static_assert(kCharsetsOf['7'] == 0b0111 && kCharsetsOf['-'] == 0b1110 && kCharsetsOf['a'] == 0b0010);

bool InCharset(Charset charset, uint8_t c) {
  return (kCharsetsOf[c] >> static_cast<int>(charset) & 1) != 0;
}

std::string_view OutsideWhat(Charset charset) {
  switch (charset) {
    case Charset::kDigits:
      return "is not a digit";
    case Charset::kCset82:
      return "is outside GS1's 82-character set";
    case Charset::kCset39:
      return "is outside GS1's 39-character set (# - / 0-9 A-Z)";
    case Charset::kMinus:
      return "is not a minus sign";
  }
  return "";
}

// Typed AI digits, 2 to 4 of them, as one number that keeps lengths apart:
// "01" 1, "001" 101, "0001" 1101.
constexpr size_t kAiKeys = 100 + 1000 + 10000;
constexpr size_t AiKeyOf(size_t length, size_t value) {
  return length == 2 ? value : length == 3 ? 100 + value : 1100 + value;
}
constexpr size_t DigitsValue(std::string_view digits) {
  size_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<size_t>(c - '0');
  return value;
}
constexpr size_t AiKey(std::string_view digits) {
  return AiKeyOf(digits.size(), DigitsValue(digits));
}

// The table's row of every AI by its key, a family's members each by their
// own (3100 to 3105 at the row of "310"), 0 for none and the row plus one
// otherwise; looked up once per element, where a search of the table would
// compare digits some eight times.
using AiIndex = std::array<uint16_t, kAiKeys>;
constexpr AiIndex MakeAiIndex() {
  AiIndex index{};
  for (size_t row = 0; row < gs1::kAis.size(); ++row) {
    const Ai& ai = gs1::kAis[row];
    const auto mark = static_cast<uint16_t>(row + 1);
    if (ai.lastDigitMax == gs1::kOne) {
      index[AiKey(ai.digits)] = mark;
      continue;
    }
    for (size_t last = 0; last <= static_cast<size_t>(ai.lastDigitMax); ++last)
      index[AiKeyOf(ai.digits.size() + 1, DigitsValue(ai.digits) * 10 + last)] = mark;
  }
  return index;
}
constexpr AiIndex kAiIndex = MakeAiIndex();
static_assert(kAiIndex[AiKey("01")] != 0 && kAiIndex[AiKey("3103")] != 0 &&
              kAiIndex[AiKey("3106")] == 0 && kAiIndex[AiKey("310")] == 0);

// The AI of a key (AiKey), or nullptr.
const Ai* FindAi(size_t key) {
  const uint16_t row = kAiIndex[key];
  return row == 0 ? nullptr : &gs1::kAis[row - 1u];
}

// HasPredefinedLength of each row of the table, worked out once.
constexpr std::array<bool, gs1::kAis.size()> kPredefinedLength = [] {
  std::array<bool, gs1::kAis.size()> predefined{};
  for (size_t i = 0; i < predefined.size(); ++i)
    predefined[i] = gs1::HasPredefinedLength(gs1::kAis[i]);
  return predefined;
}();

bool IsAiDigits(std::string_view text) {
  if (text.size() < 2 || text.size() > 4) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

// GS1's mod 10 check digit of the digits before the last: weights 3 and 1 in
// turn from the right.
char CheckDigitOf(std::string_view digits) {
  int32_t sum = 0, weight = 3;
  for (size_t i = digits.size() - 1; i-- > 0;) {
    sum += (digits[i] - '0') * weight;
    weight = 4 - weight;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

int32_t TwoDigits(std::string_view text, size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The refusal of a date field that is no date of its rule, or the empty
// refusal.
Gs1128Result CheckDate(std::string_view ai, std::string_view text, Rule rule) {
  using namespace std::string_view_literals;
  const std::string_view format = rule == Rule::kDateHour     ? "a date and hour YYMMDDHH"sv
                                  : rule == Rule::kDateMinute ? "a date and time YYMMDDHHMM"sv
                                                              : "a date YYMMDD"sv;
  const auto refuse = [&](std::string_view what, size_t at, std::string_view fault) {
    return Refuse("AI (", ai, ") holds ", text, ", not ", format, ": ", what, " ",
                  text.substr(at, 2), fault);
  };
  if (text.size() < 6) return Refuse("AI (", ai, ") holds ", text, ", not ", format);
  const int32_t year = TwoDigits(text, 0), month = TwoDigits(text, 2), day = TwoDigits(text, 4);
  if (month < 1 || month > 12) return refuse("month", 2, " does not exist");
  constexpr int32_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int32_t days = month == 2 && year % 4 != 0 ? 28 : kDays[month - 1];
  if (day == 0 && rule != Rule::kDateDay00)
    return refuse("day", 4, " (a month without its day) is not allowed here");
  if (day > days) return refuse("day", 4, " is not in that month");
  if ((rule == Rule::kDateHour || rule == Rule::kDateMinute) && TwoDigits(text, 6) > 23)
    return refuse("hour", 6, " does not exist");
  if (rule == Rule::kDateMinute && TwoDigits(text, 8) > 59)
    return refuse("minute", 8, " does not exist");
  return {"", ""};
}

struct Element {
  const Ai& ai;
  std::string_view digits;  // the AI as typed
  std::string_view value;   // its data
};

// The refusal of an element that breaks one of its AI's rules, else the
// empty refusal. Lengths first where the data is too long to split into its
// fields, then the characters of each field, then the lengths, then the
// check digits and dates.
Gs1128Result CheckElement(const Element& e) {
  const size_t min = gs1::MinLength(e.ai), max = gs1::MaxLength(e.ai), got = e.value.size();
  // Worked out for a refusal only.
  const auto noun = [&e] {
    bool digitsOnly = true;
    for (const Field& field : e.ai.fields)
      digitsOnly &= field.max == 0 || field.charset == Charset::kDigits;
    return std::string_view(digitsOnly ? " digits" : " characters");
  };
  const std::string_view ai = e.digits;

  if (got == 0) return Refuse("AI (", ai, ") has no data");
  if (got > max) {
    if (min == max) return Refuse("AI (", ai, ") needs ", max, noun(), ", got ", got);
    return Refuse("AI (", ai, ") takes at most ", max, noun(), ", got ", got);
  }
  for (size_t field = 0, at = 0; field < gs1::kMaxFields && at < got; ++field) {
    const Field& f = e.ai.fields[field];
    for (const size_t end = std::min(got, at + f.max); at < end; ++at)
      if (!InCharset(f.charset, static_cast<uint8_t>(e.value[at])))
        return Refuse("AI (", ai, "): character ", at + 1, ", ",
                      Shown{static_cast<uint8_t>(e.value[at])}, ", ", OutsideWhat(f.charset));
  }
  if (got < min) {
    if (min == max) return Refuse("AI (", ai, ") needs ", max, noun(), ", got ", got);
    return Refuse("AI (", ai, ") needs ", min, " to ", max, noun(), ", got ", got);
  }
  for (size_t field = 0, at = 0; field < gs1::kMaxFields && at < got; ++field) {
    const Field& f = e.ai.fields[field];
    const std::string_view part = e.value.substr(at, f.max);
    at += part.size();
    if (f.rule == Rule::kCheckDigit && CheckDigitOf(part) != part.back())
      return Refuse("AI (", ai, ") has check digit ", part.back(), ", its digits give ",
                    CheckDigitOf(part));
    if (f.rule != Rule::kNone && f.rule != Rule::kCheckDigit) {
      const Gs1128Result fault = CheckDate(ai, part, f.rule);
      if (fault.refusal[0] != '\0') return fault;
    }
  }
  return {"", ""};
}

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

// The AIs met so far, by AiKey: each element takes at least 4 of the
// host's 255 characters.
struct SeenAis {
  std::array<uint16_t, kWorkStringMaxLength / 4> keys;
  size_t count = 0;

  // Whether `key` was met before; remembers it.
  bool Holds(size_t key) {
    for (size_t i = 0; i < count; ++i)
      if (keys[i] == key) return true;
    if (count < keys.size()) keys[count++] = static_cast<uint16_t>(key);
    return false;
  }
};

}  // namespace

const Gs1Elements& CheckGs1ElementStrings(const char* input) {
  static Gs1Elements checked;
  checked.count = 0;
  const auto refuse = [](const Gs1128Result& fault) -> const Gs1Elements& {
    checked.count = 0;
    checked.refusal = fault.refusal;
    return checked;
  };
  checked.refusal = "";

  const std::string_view text = Trimmed(input);
  if (text.empty()) return refuse(Refuse("no AI: the text is empty"));
  if (text[0] != '(')
    return refuse(Refuse("no AI: the text must start with an AI in brackets, such as (01)"));

  SeenAis seen;
  for (size_t at = 0; at < text.size();) {
    const size_t close = text.find(')', at + 1);
    if (close == std::string_view::npos)
      return refuse(Refuse("the bracket at character ", at + 1, " is not closed"));
    const std::string_view digits = text.substr(at + 1, close - at - 1);
    if (!IsAiDigits(digits))
      return refuse(
          Refuse("(", Typed{digits}, ") is not an AI: an AI is 2 to 4 digits in brackets"));
    const size_t key = AiKey(digits);
    const Ai* ai = FindAi(key);
    if (ai == nullptr) return refuse(Refuse("unknown AI (", digits, ")"));
    if (seen.Holds(key)) return refuse(Refuse("AI (", digits, ") appears twice"));
    const size_t end = std::min(text.find('(', close + 1), text.size());
    const Element element{*ai, digits, text.substr(close + 1, end - close - 1)};
    const Gs1128Result fault = CheckElement(element);
    if (fault.refusal[0] != '\0') return refuse(fault);
    if (checked.count == checked.elements.size())
      return refuse(Refuse("more than ", checked.elements.size(), " elements"));
    checked.elements[checked.count++] = {
        element.digits, element.value,
        kPredefinedLength[static_cast<size_t>(ai - gs1::kAis.data())]};
    at = end;
  }
  return checked;
}

Gs1128Result EncodeGs1128(const char* input) {
  const Gs1Elements& checked = CheckGs1ElementStrings(input);
  if (checked.refusal[0] != '\0') return {"", checked.refusal};

  static SymbolData data;
  data.length = 0;
  constexpr char kFnc1[] = {static_cast<char>(kCode128Fnc1), '\0'};
  data.Add(kFnc1);
  size_t characters = 0;
  for (size_t i = 0; i < checked.count; ++i) {
    const Gs1Element& element = checked.elements[i];
    data.Add(element.ai);
    data.Add(element.data);
    characters += element.ai.size() + element.data.size();
    if (i + 1 < checked.count && !element.predefinedLength) {
      data.Add(kFnc1);
      ++characters;
    }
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
