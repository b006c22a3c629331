#include "encoders/gs1/gs1_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/gs1/gs1_ai_index.h"
#include "encoders/gs1/gs1_lint.h"
#include "text/ascii.h"
#include "text/check_digit.h"

namespace barfont {
namespace {

using gs1::Ai;
using gs1::Charset;
using gs1::Component;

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
Refusal RefuseLength(std::string_view ai, const Ai& row, size_t got, std::string_view noun) {
  size_t lengths[8], count = 0, first = 0, last = 0, all = 0;
  for (size_t n = 1; n <= gs1::MaxLength(row); ++n)
    if (gs1::index::LengthFits(row, n)) {
      if (all++ == 0) first = n;
      last = n;
      if (count < std::size(lengths)) lengths[count++] = n;
    }
  if (first == last) return Refusal::Of("AI (", ai, ") needs ", first, noun, ", got ", got);
  if (all == last - first + 1) {
    if (got > last) return Refusal::Of("AI (", ai, ") takes at most ", last, noun, ", got ", got);
    return Refusal::Of("AI (", ai, ") needs ", first, " to ", last, noun, ", got ", got);
  }
  Refusal refusal = Refusal::Of("AI (", ai, ") needs ");
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) refusal.Add(i + 1 == count ? " or " : ", ");
    refusal.Add(lengths[i]);
  }
  refusal.Add(noun);
  refusal.Add(", got ");
  refusal.Add(got);
  return refusal;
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
Refusal RefuseGroup(std::string_view ai, std::string_view group) {
  Refusal refusal = Refusal::Of("AI (", ai, ") needs ");
  const bool several = group.find(',') != std::string_view::npos;
  if (several) refusal.Add("one of ");
  bool firstAlternative = true;
  ForEachIn(group, ',', [&](std::string_view alternative) {
    if (!firstAlternative) refusal.Add(", ");
    firstAlternative = false;
    bool firstAi = true;
    ForEachIn(alternative, '+', [&](std::string_view pattern) {
      if (!firstAi) refusal.Add(several ? " with " : " and ");
      firstAi = false;
      refusal.Add('(');
      refusal.Add(pattern);
      refusal.Add(')');
      return true;
    });
    return true;
  });
  return refusal;
}

// Whether the data passes the one test its rules come to; false also when
// they come to more, for CheckPartRules, which words the refusal.
bool PassesItsOneTest(const gs1::index::RowFacts& facts, const Ai& row, std::string_view value) {
  switch (facts.oneTest) {
    case gs1::index::OneTest::kNone: return false;
    case gs1::index::OneTest::kCheckDigit: return HasGs1CheckDigit(value);
    case gs1::index::OneTest::kDate:
      return gs1::FaultOfDate(value, row.components[0].lints[0]) == gs1::DateFault::kNone;
  }
  return false;
}

// The charsets every byte of the data is in.
uint8_t CharsetsOfAll(std::string_view data) {
  uint8_t all = 0xFF;
  for (const char c : data) all &= gs1::index::kCharsetsOf[static_cast<uint8_t>(c)];
  return all;
}

// The tests that pass most data: data of one set whose every byte is in
// it, of a length that fits, that passes its rules' one test or has none.
// What they do not pass CheckElementInTurn checks, and words the refusal.
bool PassesQuickly(const Gs1Element& e, uint8_t charsetsOfAll) {
  const gs1::index::RowFacts& facts = gs1::index::kFacts[gs1::index::RowOf(e.ai)];
  return facts.oneCharset && (charsetsOfAll & facts.firstCharset) != 0 &&
         facts.Fits(e.value.size()) &&
         (!facts.hasPartRules || PassesItsOneTest(facts, *e.ai, e.value));
}

// Lengths first where the data is too long to split into its parts, then
// the characters of each part, then the lengths, then each part's rules.
Refusal CheckElementInTurn(const Gs1Element& e, uint8_t charsetsOfAll) {
  const Ai& row = *e.ai;
  const gs1::index::RowFacts& facts = gs1::index::kFacts[gs1::index::RowOf(e.ai)];
  const size_t got = e.value.size();
  const std::string_view ai = e.digits;
  const auto refuseLength = [&] {
    return RefuseLength(ai, row, got, facts.digitsOnly ? " digits" : " characters");
  };

  if (got == 0) return Refusal::Of("AI (", ai, ") has no data");
  if (got > facts.maxLength) return refuseLength();
  const auto* bytes = reinterpret_cast<const uint8_t*>(e.value.data());
  const auto outside = [&](Charset charset, size_t at) {
    return Refusal::Of("AI (", ai, "): character ", at + 1, ", ", Shown{bytes[at]}, ", ",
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
  if (!facts.hasPartRules || PassesItsOneTest(facts, row, e.value)) return {};
  return gs1::CheckPartRules(ai, row, e.value);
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

Refusal CheckGs1Element(const Gs1Element& e) {
  const uint8_t charsetsOfAll = CharsetsOfAll(e.value);
  if (PassesQuickly(e, charsetsOfAll)) return {};
  return CheckElementInTurn(e, charsetsOfAll);
}

namespace {

// The rows of the elements, the rows they exclude, and whether any needs an
// AI (that (01) alone would not give): most rows exclude none that is
// present, and need (01) at most, which most element strings hold.
struct RowsPresent {
  gs1::index::RowSet rows, excluded;
  bool anyNeeds = false, allNeedsMetByGtin = true;

  explicit RowsPresent(std::span<const Gs1Element> elements) {
    for (const Gs1Element& e : elements) {
      const size_t row = gs1::index::RowOf(e.ai);
      const gs1::index::Associated& associated = gs1::index::kAssociated[row];
      rows.Add(row);
      if (associated.excludes) excluded |= gs1::index::kExcludes[row];
      anyNeeds |= associated.needs;
      allNeedsMetByGtin &= associated.needsMetByGtin;
    }
  }
  bool NeedsLeft() const {
    return anyNeeds && !(allNeedsMetByGtin && rows.Has(gs1::index::kGtinRow));
  }
};

// An AI seen before must repeat its data: GS1 forbids only the same AI
// with other data.
bool RepeatsWithOtherData(std::span<const Gs1Element> before, const Gs1Element& e) {
  for (const Gs1Element& earlier : before)
    if (SameAi(earlier, e) && earlier.value != e.value) return true;
  return false;
}

// The steps below write a refusal into `fault` only where they make one,
// and say whether the elements pass.

// Each element in turn: a repeat with other data, then its own rules.
bool EachPasses(std::span<const Gs1Element> elements, Refusal& fault) {
  for (size_t i = 0; i < elements.size(); ++i) {
    const Gs1Element& e = elements[i];
    if (RepeatsWithOtherData(elements.first(i), e)) {
      fault = Refusal::Of("AI (", e.digits, ") appears twice, with different data");
      return false;
    }
    const uint8_t charsetsOfAll = CharsetsOfAll(e.value);
    if (PassesQuickly(e, charsetsOfAll)) continue;
    fault = CheckElementInTurn(e, charsetsOfAll);
    if (!fault.Empty()) return false;
  }
  return true;
}

// GS1 General Specifications 4.14, the invalid pairs of element strings and
// the mandatory associations, as the dictionary lists them.
bool AssociationsPass(std::span<const Gs1Element> elements, Refusal& fault) {
  using gs1::index::kAssociated;
  const RowsPresent present(elements);
  const auto rowOf = [&](size_t i) { return gs1::index::RowOf(elements[i].ai); };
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
      fault = Refusal::Of("AI (", elements[a].digits, ") and AI (", elements[b].digits,
                          ") cannot stand together");
      return false;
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
      fault = RefuseGroup(e.digits, group);
      return false;
    }
  }
  return true;
}

// The bracketed form read into `elements` up to the first fault of its
// form.
bool ReadWhole(std::string_view text, Gs1Elements& elements, Refusal& fault) {
  elements.count = 0;
  if (text.empty()) {
    fault = Refusal::Of("no AI: the text is empty");
    return false;
  }
  if (text[0] != '(') {
    fault = Refusal::Of("no AI: the text must start with an AI in brackets, such as (01)");
    return false;
  }
  for (size_t at = 0; at < text.size();) {
    // The AI: 2 to 4 digits in brackets, a row of the table.
    size_t close = at + 1;
    while (close < text.size() && text[close] != ')') ++close;
    if (close == text.size()) {
      fault = Refusal::Of("the bracket at character ", at + 1, " is not closed");
      return false;
    }
    const std::string_view digits = text.substr(at + 1, close - at - 1);
    bool allDigits = true;
    for (const char c : digits) allDigits &= IsDigit(c);
    if (!allDigits || digits.size() < 2 || digits.size() > 4) {
      fault = Refusal::Of("(", Typed{digits}, ") is not an AI: an AI is 2 to 4 digits in brackets");
      return false;
    }
    const gs1::Ai* const ai = FindGs1Ai(digits);
    if (ai == nullptr) {
      fault = Refusal::Of("unknown AI (", digits, ")");
      return false;
    }
    if (elements.count == kGs1MaxElements) {
      fault = Refusal::Of("more than ", kGs1MaxElements, " elements");
      return false;
    }
    // The data holds no "(": it ends where the next AI opens.
    const size_t end = std::min(text.find('(', close + 1), text.size());
    elements.items[elements.count++] = {ai, digits, text.substr(close + 1, end - close - 1)};
    at = end;
  }
  return true;
}

}  // namespace

Refusal CheckGs1Associations(std::span<const Gs1Element> elements) {
  Refusal fault;
  AssociationsPass(elements, fault);
  return fault;
}

Refusal Gs1Check(std::span<const Gs1Element> elements, Gs1Associations associations) {
  Refusal fault;
  if (elements.empty()) fault = Refusal::Of("no AI: there are no elements");
  else if (EachPasses(elements, fault) && associations == Gs1Associations::kChecked)
    AssociationsPass(elements, fault);
  return fault;
}

Refusal ReadGs1ElementStrings(std::string_view text, Gs1Elements& elements) {
  Refusal fault;
  ReadWhole(text, elements, fault);
  return fault;
}

bool CheckGs1ElementStrings(std::string_view text, Gs1Elements& elements, Refusal& fault,
                            Gs1Associations associations) {
  // Read, then check what was read: an element before a fault of the form
  // stands before it in the text, and is refused first.
  Refusal unread;
  const bool whole = ReadWhole(text, elements, unread);
  if (!EachPasses(elements.View(), fault)) return false;
  if (!whole) {
    fault = unread;
    return false;
  }
  return associations == Gs1Associations::kNotChecked || AssociationsPass(elements.View(), fault);
}

Refusal CheckGs1ElementStrings(std::string_view text, Gs1Elements& elements,
                               Gs1Associations associations) {
  Refusal fault;
  CheckGs1ElementStrings(text, elements, fault, associations);
  return fault;
}

}  // namespace barfont
