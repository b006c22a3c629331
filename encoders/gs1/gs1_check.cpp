#include "encoders/gs1/gs1_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/gs1/gs1_ai_index.h"
#include "encoders/gs1/gs1_lint.h"
#include "encoders/gs1/gs1_message.h"
#include "text/ascii.h"
#include "text/words.h"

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

std::string_view OutsideWhat(Charset charset) {
  switch (charset) {
    case Charset::kDigits: return "is not a digit";
    case Charset::kCset82: return "is outside GS1's 82-character set";
    case Charset::kCset39: return "is outside GS1's 39-character set (# - / 0-9 A-Z)";
    case Charset::kCset64: return "is outside base64url (- 0-9 A-Z _ a-z, = at the end)";
  }
  return "";
}

// "needs 14 digits", "needs 13 to 30 characters", "needs 6 or 10 digits",
// "needs 3, 6, 9, 12 or 15 digits": the lengths the AI allows.
const char* RefuseLength(std::string_view ai, const Ai& row, size_t got, std::string_view noun) {
  size_t lengths[8], count = 0, first = 0, last = 0, all = 0;
  for (size_t n = 1; n <= gs1::MaxLength(row); ++n)
    if (gs1::index::LengthFits(row, n)) {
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

// The typed digits' value indexes their row.
const gs1::Ai* FindGs1Ai(std::string_view digits) {
  if (digits.size() < 2 || digits.size() > 4) return nullptr;
  size_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return nullptr;
    value = value * 10 + static_cast<size_t>(c - '0');
  }
  const uint8_t row = gs1::index::kRowOfTyped[gs1::index::TypedStart(digits.size()) + value];
  return row == 0 ? nullptr : &gs1::kAis[row - 1u];
}

namespace {

// Whether the data passes the one test its rules come to; false also when
// they come to more, for CheckPartRules, which words the refusal.
bool PassesItsOneTest(const gs1::index::RowFacts& facts, const Ai& row, std::string_view value) {
  switch (facts.oneTest) {
    case gs1::index::OneTest::kNone: return false;
    case gs1::index::OneTest::kCheckDigit: return gs1::HasItsCheckDigit(value);
    case gs1::index::OneTest::kDate:
      return gs1::FaultOfDate(value, row.components[0].lints[0]) == gs1::DateFault::kNone;
  }
  return false;
}

// Lengths first where the data is too long to split into its parts, then
// the characters of each part, then the lengths, then each part's rules.
// `charsetsOfAll`: the charsets every byte of the data is in, which the
// reader of the text works out as it looks for the data's end.
const char* CheckElementInTurn(const Gs1Element& e, uint8_t charsetsOfAll) {
  const Ai& row = *e.ai;
  const gs1::index::RowFacts& facts = gs1::index::kFacts[gs1::index::RowOf(e.ai)];
  const size_t got = e.value.size();
  const std::string_view ai = e.digits;
  const auto refuseLength = [&] {
    return RefuseLength(ai, row, got, facts.digitsOnly ? " digits" : " characters");
  };

  if (got == 0) return Refusal("AI (", ai, ") has no data");
  if (got > facts.maxLength) return refuseLength();
  const auto* bytes = reinterpret_cast<const uint8_t*>(e.value.data());
  const auto outside = [&](Charset charset, size_t at) {
    return Refusal("AI (", ai, "): character ", at + 1, ", ", Shown{bytes[at]}, ", ",
                   OutsideWhat(charset));
  };
  if (facts.oneCharset) {
    const Charset charset = row.components[0].charset;
    const uint8_t bit = gs1::index::CharsetBit(charset);
    if ((charsetsOfAll & bit) == 0)
      for (size_t at = 0;; ++at)
        if ((gs1::index::kCharsetsOf[bytes[at]] & bit) == 0) return outside(charset, at);
  } else {
    for (size_t part = 0, at = 0; part < gs1::kMaxComponents && at < got; ++part) {
      const Component& c = row.components[part];
      const uint8_t bit = gs1::index::CharsetBit(c.charset);
      for (const size_t end = std::min(got, at + c.max); at < end; ++at)
        if ((gs1::index::kCharsetsOf[bytes[at]] & bit) == 0) return outside(c.charset, at);
    }
  }
  if (!facts.Fits(got)) return refuseLength();
  if (!facts.hasPartRules || PassesItsOneTest(facts, row, e.value)) return kOk;
  return gs1::CheckPartRules(ai, row, e.value);
}

// The tests that pass most data: data of one set whose every byte is in
// it, of a length that fits, that passes its rules' one test or has none.
// What they do not pass CheckElementInTurn checks, and words the refusal.
bool PassesQuickly(const Gs1Element& e, size_t row, uint8_t charsetsOfAll) {
  const gs1::index::RowFacts& facts = gs1::index::kFacts[row];
  return facts.oneCharset && (charsetsOfAll & facts.firstCharset) != 0 &&
         facts.Fits(e.value.size()) &&
         (!facts.hasPartRules || PassesItsOneTest(facts, *e.ai, e.value));
}

const char* CheckElement(const Gs1Element& e, size_t row, uint8_t charsetsOfAll) {
  return PassesQuickly(e, row, charsetsOfAll) ? kOk : CheckElementInTurn(e, charsetsOfAll);
}

uint8_t CharsetsOfAll(std::string_view data) {
  uint8_t all = 0xFF;
  for (const char c : data) all &= gs1::index::kCharsetsOf[static_cast<uint8_t>(c)];
  return all;
}

// The charsets every digit is in: those of data of digits alone.
constexpr uint8_t kCharsetsOfDigits = gs1::index::kCharsetsOf['0'];
static_assert([] {
  for (char c = '0'; c <= '9'; ++c)
    if (gs1::index::kCharsetsOf[static_cast<uint8_t>(c)] != kCharsetsOfDigits) return false;
  return true;
}());

// Whether `count` digits (1 to 90) stand at `at` in the text, and the text
// ends or an AI opens after them: four or eight bytes at a time, the last
// read overlapping the one before.
[[gnu::always_inline]] inline bool FixedDigitsAt(std::string_view text, size_t at, size_t count) {
  const size_t end = at + count;
  if (end > text.size() || (end < text.size() && text[end] != '(')) return false;
  const char* const digits = text.data() + at;
  using words::InRange;
  using words::kTopBits;
  if (count >= 8) {
    uint64_t all = InRange(words::WordAt(digits + count - 8), '0', '9');
    for (size_t i = 0; i + 8 < count; i += 8) all &= InRange(words::WordAt(digits + i), '0', '9');
    return all == kTopBits;
  }
  if (count >= 4) {
    const uint64_t two = words::TailAt(digits, 4, 4) | words::TailAt(digits + count - 4, 4, 4)
                                                           << 32;
    return InRange(two, '0', '9') == kTopBits;
  }
  for (size_t i = 0; i < count; ++i)
    if (!IsDigit(digits[i])) return false;
  return true;
}

}  // namespace

const char* CheckGs1Element(const Gs1Element& e) {
  return CheckElement(e, gs1::index::RowOf(e.ai), CharsetsOfAll(e.value));
}

namespace {

// The rows of the elements read so far, the rows they exclude, and whether
// any needs an AI (that (01) alone would not give): most rows exclude
// none that is present, and need (01) at most, which most elements
// strings hold.
// The rows of the first elements are kept (any more are worked out again).
struct RowsPresent {
  gs1::index::RowSet rows, excluded;
  bool anyNeeds = false, allNeedsMetByGtin = true;
  std::array<uint8_t, kGs1MaxElements> rowOf;
  size_t count = 0;

  void Add(size_t row) {
    const gs1::index::Associated& associated = gs1::index::kAssociated[row];
    rows.Add(row);
    if (associated.excludes) excluded |= gs1::index::kExcludes[row];
    anyNeeds |= associated.needs;
    allNeedsMetByGtin &= associated.needsMetByGtin;
    if (count < rowOf.size()) rowOf[count++] = static_cast<uint8_t>(row);
  }
  bool NeedsLeft() const {
    return anyNeeds && !(allNeedsMetByGtin && rows.Has(gs1::index::kGtinRow));
  }
};

const char* CheckAssociations(std::span<const Gs1Element> elements, const RowsPresent& present) {
  using gs1::index::kAssociated;
  const auto rowOf = [&](size_t i) {
    return i < present.count ? size_t{present.rowOf[i]} : gs1::index::RowOf(elements[i].ai);
  };
  // An AI does not exclude itself, even where it matches the pattern.
  const bool anyExcluded = present.excluded.Meets(present.rows);
  for (size_t i = 0; i < elements.size() && anyExcluded; ++i) {
    const size_t row = rowOf(i);
    if (!kAssociated[row].excludes) continue;
    const gs1::index::RowSet& excluded = gs1::index::kExcludes[row];
    if (!excluded.Meets(present.rows)) continue;
    for (size_t j = 0; j < elements.size(); ++j) {
      if (SameAi(elements[j], elements[i]) || !excluded.Has(rowOf(j))) continue;
      const size_t a = std::min(i, j), b = std::max(i, j);
      return Refusal("AI (", elements[a].digits, ") and AI (", elements[b].digits,
                     ") cannot stand together");
    }
  }
  for (size_t i = 0; i < elements.size() && present.NeedsLeft(); ++i) {
    const Gs1Element& e = elements[i];
    const gs1::index::Needs& needs = gs1::index::kCompiledNeeds.rows[rowOf(i)];
    for (size_t g = 0; g < needs.count; ++g) {
      if (gs1::index::GroupMet(needs.groups[g], present.rows)) continue;
      std::string_view group;
      size_t at = 0;
      gs1::index::ForEachPiece(e.ai->needs, ' ', [&](std::string_view text) {
        if (at++ == g) group = text;
      });
      return RefuseGroup(e.digits, group);
    }
  }
  return kOk;
}

}  // namespace

const char* CheckGs1Associations(std::span<const Gs1Element> elements) {
  RowsPresent present;
  for (const Gs1Element& e : elements) present.Add(gs1::index::RowOf(e.ai));
  return CheckAssociations(elements, present);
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

namespace {

// Joins nothing: the elements alone.
struct NoJoining {
  void Ai(size_t) {}
  void Digits(size_t) {}
  void Byte(char) {}
  void Element(std::string_view, std::string_view, bool) {}
};

template <typename Joining>
const char* ReadBracketed(std::string_view text, Gs1Elements& elements,
                          Gs1Associations associations, Joining& joining) {
  elements.count = 0;
  if (text.empty()) return Refusal("no AI: the text is empty");
  if (text[0] != '(')
    return Refusal("no AI: the text must start with an AI in brackets, such as (01)");
  const char* const begin = text.data();
  const size_t size = text.size();
  RowsPresent present;
  for (size_t at = 0; at < size;) {
    // An AI is 2 to 4 digits: its value is found on the way to ")".
    size_t close = at + 1, value = 0;
    bool aiDigits = true;
    for (; close < size && begin[close] != ')'; ++close) {
      aiDigits &= IsDigit(begin[close]);
      value = value * 10 + static_cast<uint8_t>(begin[close] - '0');
    }
    if (close == size) return Refusal("the bracket at character ", at + 1, " is not closed");
    const std::string_view digits(begin + at + 1, close - at - 1);
    if (!aiDigits || digits.size() < 2 || digits.size() > 4)
      return Refusal("(", Typed{digits}, ") is not an AI: an AI is 2 to 4 digits in brackets");
    const size_t typed = gs1::index::TypedStart(digits.size()) + value;
    const uint8_t row = gs1::index::kRowOfTyped[typed];
    if (row == 0) return Refusal("unknown AI (", digits, ")");
    if (elements.count == kGs1MaxElements)
      return Refusal("more than ", kGs1MaxElements, " elements");
    joining.Ai(digits.size());
    // Data holds no "(": it ends where the next AI opens. Where the AI takes
    // a fixed number of digits, as most do, and they are there, it ends
    // after them; else it is found a byte at a time.
    size_t end = close + 1;
    uint8_t charsetsOfAll = 0xFF;
    if (const size_t fixed = gs1::index::kFixedDigitsOfTyped[typed];
        fixed != 0 && FixedDigitsAt(text, end, fixed)) {
      end += fixed;
      charsetsOfAll = kCharsetsOfDigits;
      joining.Digits(fixed);
    } else {
      for (; end < size && begin[end] != '('; ++end) {
        charsetsOfAll &= gs1::index::kCharsetsOf[static_cast<uint8_t>(begin[end])];
        joining.Byte(begin[end]);
      }
    }
    // Read in its place, counted once it passes.
    Gs1Element& element = elements.items[elements.count];
    element = {&gs1::kAis[row - 1u], digits, std::string_view(begin + close + 1, end - close - 1)};
    // Only an AI of a row present already can repeat.
    const char* refusal = present.rows.Has(row - 1u) ? CheckRepeat(elements.View(), element) : kOk;
    if (!Refused(refusal) && !PassesQuickly(element, row - 1u, charsetsOfAll))
      refusal = CheckElementInTurn(element, charsetsOfAll);
    if (Refused(refusal)) return refusal;
    joining.Element(digits, element.value, end < size && !gs1::HasPredefinedLength(*element.ai));
    ++elements.count;
    present.Add(row - 1u);
    at = end;
  }
  return associations == Gs1Associations::kChecked ? CheckAssociations(elements.View(), present)
                                                   : kOk;
}

}  // namespace

const char* ReadGs1Bracketed(std::string_view text, Gs1Elements& elements,
                             Gs1Associations associations) {
  NoJoining none;
  return ReadBracketed(text, elements, associations, none);
}

const char* ReadGs1BracketedJoined(std::string_view text, Gs1Elements& elements,
                                   Gs1Joined& joined) {
  gs1_joined_detail::Joining joining(joined);
  const char* refusal = ReadBracketed(text, elements, Gs1Associations::kChecked, joining);
  joining.End();
  return refusal;
}

}  // namespace barfont
