// The AI table (gs1_ai_table.h) worked out at compile time into what the
// checks look up per element: the row of typed AI digits by their value,
// per row the lengths its data may have and whether its parts have rules,
// and the associations between AIs as sets of rows, so that the rules
// between elements are tests on the set of rows present. gs1_check.cpp
// reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "encoders/gs1/gs1_ai_table.h"

namespace barfont::gs1::index {

inline constexpr size_t kRows = kAis.size();
static_assert(kRows < 255, "a row number and 'none' fit a byte");

constexpr size_t RowOf(const Ai* ai) { return static_cast<size_t>(ai - kAis.data()); }

// A set of rows of the table, a bit each.
struct RowSet {
  std::array<uint64_t, (kRows + 63) / 64> words{};

  constexpr void Add(size_t row) { words[row / 64] |= uint64_t{1} << (row % 64); }
  constexpr bool Has(size_t row) const { return (words[row / 64] >> (row % 64) & 1) != 0; }
  // Whether the two sets hold a row in common.
  constexpr bool Meets(const RowSet& other) const {
    for (size_t i = 0; i < words.size(); ++i)
      if ((words[i] & other.words[i]) != 0) return true;
    return false;
  }
  constexpr RowSet& operator|=(const RowSet& other) {
    for (size_t i = 0; i < words.size(); ++i) words[i] |= other.words[i];
    return *this;
  }
};

// --- The row of typed digits -------------------------------------------------

// Two, three and four digits, each length by its value after the shorter
// ones: 100 + 1000 + 10000 entries, the row plus one, 0 for none. A family
// (310n) fills the entries of its members.
inline constexpr size_t kTypedEntries = 100 + 1000 + 10000;
constexpr size_t TypedStart(size_t length) { return length == 2 ? 0 : length == 3 ? 100 : 1100; }
constexpr size_t DigitsValue(std::string_view digits) {
  size_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<size_t>(c - '0');
  return value;
}
inline constexpr std::array<uint8_t, kTypedEntries> kRowOfTyped = [] {
  std::array<uint8_t, kTypedEntries> rows{};
  for (size_t row = 0; row < kRows; ++row) {
    const Ai& ai = kAis[row];
    const auto mark = static_cast<uint8_t>(row + 1);
    if (ai.lastDigitMax == kOne) {
      rows[TypedStart(ai.digits.size()) + DigitsValue(ai.digits)] = mark;
    } else {
      for (int last = 0; last <= ai.lastDigitMax; ++last)
        rows[TypedStart(ai.digits.size() + 1) + DigitsValue(ai.digits) * 10 +
             static_cast<size_t>(last)] = mark;
    }
  }
  return rows;
}();

// --- Each row's data ------------------------------------------------------------

// A byte's character sets, a bit for each Charset.
constexpr uint8_t CharsetBit(Charset charset) {
  return static_cast<uint8_t>(1u << static_cast<uint8_t>(charset));
}
constexpr bool IsCset82(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '%' && c <= '?') return true;  // % & ' ( ) * + , - . / 0-9 : ; < = > ?
  return c == '!' || c == '"' || c == '_';
}
inline constexpr std::array<uint8_t, 256> kCharsetsOf = [] {
  std::array<uint8_t, 256> sets{};
  for (size_t byte = 0; byte < 256; ++byte) {
    const auto c = static_cast<uint8_t>(byte);
    const bool digit = c >= '0' && c <= '9', upper = c >= 'A' && c <= 'Z',
               lower = c >= 'a' && c <= 'z';
    uint8_t bits = 0;
    if (digit) bits |= CharsetBit(Charset::kDigits);
    if (IsCset82(c)) bits |= CharsetBit(Charset::kCset82);
    if (digit || upper || c == '#' || c == '-' || c == '/') bits |= CharsetBit(Charset::kCset39);
    if (digit || upper || lower || c == '-' || c == '_' || c == '=')
      bits |= CharsetBit(Charset::kCset64);
    sets[byte] = bits;
  }
  return sets;
}();
static_assert(kCharsetsOf['"'] == CharsetBit(Charset::kCset82) &&
              kCharsetsOf['#'] == CharsetBit(Charset::kCset39) &&
              kCharsetsOf['='] == (CharsetBit(Charset::kCset82) | CharsetBit(Charset::kCset64)) &&
              kCharsetsOf['7'] == 15 && kCharsetsOf[' '] == 0 && kCharsetsOf[200] == 0);

// Whether `length` characters fill the AI's parts: each fixed part whole,
// the varying last part within its range, optional parts left out only
// from where the data ends.
constexpr bool LengthFits(const Ai& ai, size_t length) {
  for (const Component& c : ai.components) {
    if (c.max == 0) break;
    if (length == 0) return c.optional;
    if (length < c.min) return false;
    length -= length < c.max ? length : c.max;
  }
  return length == 0;
}

// Rows of one part of digits whose rules come to one test: its check digit
// (a GS1 Company Prefix of digits the part's length always holds), or a
// date.
enum class OneTest : uint8_t { kNone, kCheckDigit, kDate };
constexpr OneTest OneTestOf(const Ai& ai) {
  const Component& c = ai.components[0];
  if (ai.components[1].max != 0 || c.charset != Charset::kDigits) return OneTest::kNone;
  const bool prefixHeld = c.lints[1] == Lint::kNone ||
                          (c.lints[1] == Lint::kGcpPos1 && c.min >= 4) ||
                          (c.lints[1] == Lint::kGcpPos2 && c.min >= 5);
  if (c.lints[0] == Lint::kCsum && prefixHeld && c.lints[2] == Lint::kNone)
    return OneTest::kCheckDigit;
  const size_t dateLength = c.lints[0] == Lint::kYyyymmdd ? 8 : 6;
  const bool date =
      c.lints[0] == Lint::kYymmd0 || c.lints[0] == Lint::kYymmdd || c.lints[0] == Lint::kYyyymmdd;
  if (date && c.lints[1] == Lint::kNone && c.min == dateLength && c.max == dateLength)
    return OneTest::kDate;
  return OneTest::kNone;
}

struct RowFacts {
  std::array<uint64_t, 2> lengths;  // bit n: n characters fit (n at most 90)
  uint8_t maxLength;
  bool digitsOnly;    // every part digits: lengths in "digits", else "characters"
  bool hasPartRules;  // a part with rules (Lint) or of base64url, for CheckPartRules
  bool oneCharset;    // every part of the first part's set: one test for all the data
  OneTest oneTest;
  uint8_t firstCharset;  // CharsetBit of the first part's set

  constexpr bool Fits(size_t length) const {
    return length < 128 && (lengths[length / 64] >> (length % 64) & 1) != 0;
  }
};
inline constexpr std::array<RowFacts, kRows> kFacts = [] {
  std::array<RowFacts, kRows> facts{};
  for (size_t row = 0; row < kRows; ++row) {
    const Ai& ai = kAis[row];
    RowFacts& f = facts[row];
    f.maxLength = static_cast<uint8_t>(MaxLength(ai));
    f.digitsOnly = f.oneCharset = true;
    for (const Component& c : ai.components) {
      if (c.max == 0) break;
      f.digitsOnly &= c.charset == Charset::kDigits;
      f.oneCharset &= c.charset == ai.components[0].charset;
      f.hasPartRules |= c.lints[0] != Lint::kNone || c.charset == Charset::kCset64;
    }
    f.oneTest = OneTestOf(ai);
    f.firstCharset = CharsetBit(ai.components[0].charset);
    for (size_t n = 1; n <= f.maxLength; ++n)
      if (LengthFits(ai, n)) f.lengths[n / 64] |= uint64_t{1} << (n % 64);
  }
  return facts;
}();
static_assert(kMaxComponents == 5 && sizeof(RowFacts) <= 24);

// --- The associations as sets of rows ---------------------------------------

// "31nn" matches 3100 to 3199; a pattern matches AIs of its own length.
constexpr bool Matches(std::string_view pattern, std::string_view digits) {
  if (pattern.size() != digits.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != 'n' && pattern[i] != digits[i]) return false;
  return true;
}
// Whether the member of `ai` ending in `last` (or the AI itself, for kOne)
// matches.
constexpr bool MemberMatches(std::string_view pattern, const Ai& ai, int last) {
  if (ai.lastDigitMax == kOne) return Matches(pattern, ai.digits);
  if (pattern.size() != ai.digits.size() + 1) return false;
  return Matches(pattern.substr(0, ai.digits.size()), ai.digits) &&
         (pattern.back() == 'n' || pattern.back() == static_cast<char>('0' + last));
}
// The rows whose AIs the pattern matches. A pattern matches all members of
// a family or none (checked below), so a row stands for its members; a
// pattern without "n" is one AI, found by its value.
constexpr bool HasWildcard(std::string_view pattern) {
  return pattern.find('n') != std::string_view::npos;
}
constexpr RowSet RowsMatching(std::string_view pattern) {
  RowSet rows;
  if (!HasWildcard(pattern)) {
    const uint8_t row = kRowOfTyped[TypedStart(pattern.size()) + DigitsValue(pattern)];
    if (row != 0) rows.Add(row - 1u);
    return rows;
  }
  for (size_t row = 0; row < kRows; ++row)
    if (MemberMatches(pattern, kAis[row], 0)) rows.Add(row);
  return rows;
}

template <typename Each>
constexpr void ForEachPiece(std::string_view list, char separator, Each each) {
  if (list.empty()) return;
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || list[i] == separator) {
      each(list.substr(start, i - start));
      start = i + 1;
    }
}

// Members of a family differ in the last digit alone: a pattern ending in
// "n" matches all of them or none; one that names a member of a family of
// several, or has "n" only elsewhere, might match some.
constexpr bool MatchesWholeFamilies(std::string_view pattern) {
  if (pattern.back() == 'n') return true;
  if (HasWildcard(pattern)) return pattern.size() != 4;
  const uint8_t row = kRowOfTyped[TypedStart(pattern.size()) + DigitsValue(pattern)];
  return row == 0 || kAis[row - 1u].lastDigitMax <= 0;
}
constexpr bool PatternsMatchWholeFamilies() {
  bool whole = true;
  const auto check = [&](std::string_view pattern) { whole &= MatchesWholeFamilies(pattern); };
  for (const Ai& ai : kAis) {
    ForEachPiece(ai.excludes, ',', check);
    ForEachPiece(ai.needs, ' ', [&](std::string_view group) {
      ForEachPiece(group, ',',
                   [&](std::string_view alternative) { ForEachPiece(alternative, '+', check); });
    });
  }
  return whole;
}
static_assert(PatternsMatchWholeFamilies());

// The rows each row's AI cannot stand with (its own row among them where a
// pattern matches its family: another member may not stand with it).
inline constexpr std::array<RowSet, kRows> kExcludes = [] {
  std::array<RowSet, kRows> excludes{};
  for (size_t row = 0; row < kRows; ++row)
    ForEachPiece(kAis[row].excludes, ',',
                 [&](std::string_view pattern) { excludes[row] |= RowsMatching(pattern); });
  return excludes;
}();

// An alternative of several AIs ("01+21"): the rows of each, all needed.
inline constexpr size_t kMaxJoined = 3;
struct Joined {
  std::array<RowSet, kMaxJoined> each{};
  uint8_t count = 0;
};
// A group of needs: met when a row of `single` is present (its
// alternatives of one AI) or one of its joined alternatives is.
inline constexpr size_t kMaxJoinedInGroup = 4, kMaxGroups = 2;
struct Group {
  RowSet single;
  std::array<uint8_t, kMaxJoinedInGroup> joined{};  // into kJoined
  uint8_t joinedCount = 0;
};
struct Needs {
  std::array<Group, kMaxGroups> groups{};
  uint8_t count = 0;
};

// The distinct joined alternatives of the table, in order of first use.
inline constexpr size_t kMaxJoinedAlternatives = 8;
struct JoinedList {
  std::array<std::string_view, kMaxJoinedAlternatives> text{};
  std::array<Joined, kMaxJoinedAlternatives> rows{};
  size_t count = 0;
  bool fits = true;

  constexpr uint8_t Intern(std::string_view alternative) {
    for (size_t i = 0; i < count; ++i)
      if (text[i] == alternative) return static_cast<uint8_t>(i);
    if (count == kMaxJoinedAlternatives) {
      fits = false;
      return 0;
    }
    text[count] = alternative;
    ForEachPiece(alternative, '+', [&](std::string_view pattern) {
      Joined& j = rows[count];
      if (j.count == kMaxJoined) {
        fits = false;
        return;
      }
      j.each[j.count++] = RowsMatching(pattern);
    });
    return static_cast<uint8_t>(count++);
  }
};

struct CompiledNeeds {
  std::array<Needs, kRows> rows{};
  JoinedList joined{};
  bool fits = true;
};
inline constexpr CompiledNeeds kCompiledNeeds = [] {
  CompiledNeeds compiled{};
  for (size_t row = 0; row < kRows; ++row) {
    Needs& needs = compiled.rows[row];
    ForEachPiece(kAis[row].needs, ' ', [&](std::string_view text) {
      if (needs.count == kMaxGroups) {
        compiled.fits = false;
        return;
      }
      Group& group = needs.groups[needs.count++];
      ForEachPiece(text, ',', [&](std::string_view alternative) {
        if (alternative.find('+') == std::string_view::npos) {
          group.single |= RowsMatching(alternative);
        } else if (group.joinedCount == kMaxJoinedInGroup) {
          compiled.fits = false;
        } else {
          group.joined[group.joinedCount++] = compiled.joined.Intern(alternative);
        }
      });
    });
  }
  compiled.fits &= compiled.joined.fits;
  return compiled;
}();
static_assert(kCompiledNeeds.fits, "the table's needs fit the compiled form's sizes");

// The row of (01), the GTIN, which meets what most AIs need.
inline constexpr size_t kGtinRow = kRowOfTyped[TypedStart(2) + 1] - 1u;
static_assert(kAis[kGtinRow].digits == "01");

// Whether a row excludes or needs any AI, and whether (01) alone meets
// every group it needs (true for a row that needs none).
struct Associated {
  bool excludes, needs, needsMetByGtin;
};
inline constexpr std::array<Associated, kRows> kAssociated = [] {
  std::array<Associated, kRows> associated{};
  for (size_t row = 0; row < kRows; ++row) {
    const Needs& needs = kCompiledNeeds.rows[row];
    bool metByGtin = true;
    for (size_t g = 0; g < needs.count; ++g) metByGtin &= needs.groups[g].single.Has(kGtinRow);
    associated[row] = {!kAis[row].excludes.empty(), !kAis[row].needs.empty(), metByGtin};
  }
  return associated;
}();
static_assert(kAssociated[kRowOfTyped[TypedStart(2) + 10] - 1u].needsMetByGtin &&
              !kAssociated[kRowOfTyped[TypedStart(2) + 2] - 1u].needsMetByGtin);

constexpr bool GroupMet(const Group& group, const RowSet& present) {
  if (group.single.Meets(present)) return true;
  for (size_t i = 0; i < group.joinedCount; ++i) {
    const Joined& joined = kCompiledNeeds.joined.rows[group.joined[i]];
    bool all = true;
    for (size_t k = 0; k < joined.count; ++k) all &= joined.each[k].Meets(present);
    if (all) return true;
  }
  return false;
}

}  // namespace barfont::gs1::index
