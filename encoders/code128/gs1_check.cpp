#include "encoders/code128/gs1_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/code128/gs1_lint.h"
#include "encoders/code128/gs1_message.h"
#include "text/ascii.h"

namespace barfont {
namespace {

using gs1::Ai;
using gs1::Charset;
using gs1::Component;
using gs1::Refusal;
using gs1::Shown;
using gs1::Typed;

const char* kOk = "";
bool Refused(const char* refusal) { return refusal[0] != '\0'; }


bool InCset82(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '%' && c <= '?') return true;  // % & ' ( ) * + , - . / 0-9 : ; < = > ?
  return c == '!' || c == '"' || c == '_';
}

bool InCharset(Charset charset, uint8_t c) {
  switch (charset) {
    case Charset::kDigits:
      return c >= '0' && c <= '9';
    case Charset::kCset82:
      return InCset82(c);
    case Charset::kCset39:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '#' || c == '-' || c == '/';
    case Charset::kCset64:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
             c == '-' || c == '_' || c == '=';
  }
  return false;
}

std::string_view OutsideWhat(Charset charset) {
  switch (charset) {
    case Charset::kDigits:
      return "is not a digit";
    case Charset::kCset82:
      return "is outside GS1's 82-character set";
    case Charset::kCset39:
      return "is outside GS1's 39-character set (# - / 0-9 A-Z)";
    case Charset::kCset64:
      return "is outside base64url (- 0-9 A-Z _ a-z, = at the end)";
  }
  return "";
}

bool IsAiDigits(std::string_view text) {
  if (text.size() < 2 || text.size() > 4) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

// Whether `length` characters fill the AI's parts: each fixed part whole,
// the varying last part within its range, optional parts left out only
// from where the data ends.
bool LengthFits(const Ai& ai, size_t length) {
  for (const Component& c : ai.components) {
    if (c.max == 0) break;
    if (length == 0) return c.optional;
    if (length < c.min) return false;
    length -= std::min<size_t>(length, c.max);
  }
  return length == 0;
}

// "needs 14 digits", "needs 13 to 30 characters", "needs 6 or 10 digits",
// "needs 3, 6, 9, 12 or 15 digits": the lengths the AI allows.
const char* RefuseLength(std::string_view ai, const Ai& row, size_t got, std::string_view noun) {
  size_t lengths[8], count = 0, first = 0, last = 0, all = 0;
  for (size_t n = 1; n <= gs1::MaxLength(row); ++n)
    if (LengthFits(row, n)) {
      if (all++ == 0) first = n;
      last = n;
      if (count < std::size(lengths)) lengths[count++] = n;
    }
  if (first == last) return Refusal("AI (", ai, ") needs ", first, noun, ", got ", got);
  if (all == last - first + 1) {
    if (got > last) return Refusal("AI (", ai, ") takes at most ", last, noun, ", got ", got);
    return Refusal("AI (", ai, ") needs ", first, " to ", last, noun, ", got ", got);
  }
  gs1::Message& m = gs1::gRefusal;
  m.length = 0;
  m.text[0] = '\0';
  m.Add("AI (");
  m.Add(ai);
  m.Add(") needs ");
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) m.Add(i + 1 == count ? " or " : ", ");
    m.Add(lengths[i]);
  }
  m.Add(noun);
  m.Add(", got ");
  m.Add(got);
  return m.text;
}

// "31nn" matches 3100 to 3199; a pattern matches AIs of its own length.
bool Matches(std::string_view pattern, std::string_view digits) {
  if (pattern.size() != digits.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != 'n' && pattern[i] != digits[i]) return false;
  return true;
}

// Splits `list` at `separator`, calling `each` on the pieces until it says
// stop (false); returns whether it went through.
template <typename Each>
bool ForEachIn(std::string_view list, char separator, Each each) {
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || list[i] == separator) {
      if (!each(list.substr(start, i - start))) return false;
      start = i + 1;
    }
  return true;
}

// Rows of one family differ in the last digit alone.
bool SameAi(const Gs1Element& a, const Gs1Element& b) {
  return a.ai == b.ai && a.digits.back() == b.digits.back();
}

bool AnyMatches(std::span<const Gs1Element> elements, std::string_view pattern) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const Gs1Element& e) { return Matches(pattern, e.digits); });
}

// One alternative of a group: every AI of "01+21" present.
bool AlternativeMet(std::span<const Gs1Element> elements, std::string_view alternative) {
  return ForEachIn(alternative, '+',
                   [&](std::string_view pattern) { return AnyMatches(elements, pattern); });
}

// "AI (10) needs one of (01), (02), (03), (8006), (8026)", "AI (22) needs
// (01)", "AI (7004) needs (01) and (10)", "... one of (00), (01) with (21)".
const char* RefuseGroup(std::string_view ai, std::string_view group) {
  gs1::Message& m = gs1::gRefusal;
  m.length = 0;
  m.text[0] = '\0';
  m.Add("AI (");
  m.Add(ai);
  m.Add(") needs ");
  const bool several = group.find(',') != std::string_view::npos;
  if (several) m.Add("one of ");
  bool firstAlternative = true;
  ForEachIn(group, ',', [&](std::string_view alternative) {
    if (!firstAlternative) m.Add(", ");
    firstAlternative = false;
    bool firstAi = true;
    ForEachIn(alternative, '+', [&](std::string_view pattern) {
      if (!firstAi) m.Add(several ? " with " : " and ");
      firstAi = false;
      m.Add('(');
      m.Add(pattern);
      m.Add(')');
      return true;
    });
    return true;
  });
  return m.text;
}

}  // namespace

namespace {

// The rows of each first two digits: kRowsFrom[10 * d1 + d2] up to the
// next entry.
constexpr std::array<uint16_t, 101> kRowsFrom = [] {
  std::array<uint16_t, 101> from{};
  size_t row = 0;
  for (size_t prefix = 0; prefix <= 100; ++prefix) {
    while (row < gs1::kAis.size() && size_t((gs1::kAis[row].digits[0] - '0') * 10 +
                                            (gs1::kAis[row].digits[1] - '0')) < prefix)
      ++row;
    from[prefix] = static_cast<uint16_t>(row);
  }
  return from;
}();

}  // namespace

// The table is in ascending order of digits and no AI starts another, so
// typed digits stand right after a family they belong to ("3103" after
// "310"), or at the AI they equal.
const gs1::Ai* FindGs1Ai(std::string_view digits) {
  if (digits.size() < 2 || !IsDigit(digits[0]) || !IsDigit(digits[1])) return nullptr;
  const size_t prefix = size_t(digits[0] - '0') * 10 + size_t(digits[1] - '0');
  const auto first = gs1::kAis.begin() + kRowsFrom[prefix];
  const auto last = gs1::kAis.begin() + kRowsFrom[prefix + 1];
  const auto at = std::lower_bound(first, last, digits,
                                   [](const Ai& ai, std::string_view d) { return ai.digits < d; });
  if (at != last && at->digits == digits && at->lastDigitMax == gs1::kOne) return &*at;
  if (at == first) return nullptr;
  const Ai& family = *(at - 1);
  const bool member = family.lastDigitMax != gs1::kOne &&
                      digits.size() == family.digits.size() + 1 &&
                      digits.substr(0, family.digits.size()) == family.digits &&
                      digits.back() - '0' <= family.lastDigitMax;
  return member ? &family : nullptr;
}

// Lengths first where the data is too long to split into its parts, then
// the characters of each part, then the lengths, then each part's rules.
const char* CheckGs1Element(const Gs1Element& e) {
  const Ai& row = *e.ai;
  const size_t max = gs1::MaxLength(row), got = e.value.size();
  bool digitsOnly = true;
  for (const Component& c : row.components)
    digitsOnly &= c.max == 0 || c.charset == Charset::kDigits;
  const std::string_view noun = digitsOnly ? " digits" : " characters";
  const std::string_view ai = e.digits;

  if (got == 0) return Refusal("AI (", ai, ") has no data");
  if (got > max) return RefuseLength(ai, row, got, noun);
  for (size_t part = 0, at = 0; part < gs1::kMaxComponents && at < got; ++part) {
    const Component& c = row.components[part];
    for (const size_t end = std::min(got, at + c.max); at < end; ++at)
      if (!InCharset(c.charset, static_cast<uint8_t>(e.value[at])))
        return Refusal("AI (", ai, "): character ", at + 1, ", ",
                       Shown{static_cast<uint8_t>(e.value[at])}, ", ", OutsideWhat(c.charset));
  }
  if (!LengthFits(row, got)) return RefuseLength(ai, row, got, noun);
  return gs1::CheckPartRules(ai, row, e.value);
}

const char* CheckGs1Associations(std::span<const Gs1Element> elements) {
  // An AI does not exclude itself, even where it matches the pattern.
  for (size_t i = 0; i < elements.size(); ++i)
    for (size_t j = 0; j < elements.size() && !elements[i].ai->excludes.empty(); ++j) {
      if (SameAi(elements[j], elements[i])) continue;
      const bool excluded = !ForEachIn(elements[i].ai->excludes, ',', [&](std::string_view p) {
        return !Matches(p, elements[j].digits);
      });
      if (excluded) {
        const size_t a = std::min(i, j), b = std::max(i, j);
        return Refusal("AI (", elements[a].digits, ") and AI (", elements[b].digits,
                       ") cannot stand together");
      }
    }
  for (const Gs1Element& e : elements) {
    if (e.ai->needs.empty()) continue;
    const char* refusal = kOk;
    ForEachIn(e.ai->needs, ' ', [&](std::string_view group) {
      const bool met = !ForEachIn(group, ',', [&](std::string_view alternative) {
        return !AlternativeMet(elements, alternative);
      });
      if (!met) refusal = RefuseGroup(e.digits, group);
      return met;
    });
    if (Refused(refusal)) return refusal;
  }
  return kOk;
}

namespace {

// An AI seen before must repeat its data: GS1 forbids only the same AI
// with other data.
const char* CheckRepeat(std::span<const Gs1Element> before, const Gs1Element& e) {
  for (const Gs1Element& earlier : before)
    if (SameAi(earlier, e) && earlier.value != e.value)
      return Refusal("AI (", e.digits, ") appears twice, with different data");
  return kOk;
}

}  // namespace

const char* Gs1Check(std::span<const Gs1Element> elements, Gs1Associations associations) {
  if (elements.empty()) return Refusal("no AI: there are no elements");
  for (size_t i = 0; i < elements.size(); ++i) {
    const char* refusal = CheckRepeat(elements.first(i), elements[i]);
    if (!Refused(refusal)) refusal = CheckGs1Element(elements[i]);
    if (Refused(refusal)) return refusal;
  }
  return associations == Gs1Associations::kChecked ? CheckGs1Associations(elements) : kOk;
}

const char* ReadGs1Bracketed(std::string_view text, Gs1Elements& elements,
                             Gs1Associations associations) {
  elements.count = 0;
  if (text.empty()) return Refusal("no AI: the text is empty");
  if (text[0] != '(')
    return Refusal("no AI: the text must start with an AI in brackets, such as (01)");
  for (size_t at = 0; at < text.size();) {
    const size_t close = text.find(')', at + 1);
    if (close == std::string_view::npos)
      return Refusal("the bracket at character ", at + 1, " is not closed");
    const std::string_view digits = text.substr(at + 1, close - at - 1);
    if (!IsAiDigits(digits))
      return Refusal("(", Typed{digits}, ") is not an AI: an AI is 2 to 4 digits in brackets");
    const Ai* ai = FindGs1Ai(digits);
    if (ai == nullptr) return Refusal("unknown AI (", digits, ")");
    if (elements.count == kGs1MaxElements)
      return Refusal("more than ", kGs1MaxElements, " elements");
    // Data holds no "(": it ends where the next AI opens.
    const size_t end = std::min(text.find('(', close + 1), text.size());
    const Gs1Element element{ai, digits, text.substr(close + 1, end - close - 1)};
    const char* refusal = CheckRepeat(elements.View(), element);
    if (!Refused(refusal)) refusal = CheckGs1Element(element);
    if (Refused(refusal)) return refusal;
    elements.items[elements.count++] = element;
    at = end;
  }
  return associations == Gs1Associations::kChecked ? CheckGs1Associations(elements.View()) : kOk;
}

}  // namespace barfont
