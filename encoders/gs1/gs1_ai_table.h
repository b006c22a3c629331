// The GS1 Application Identifiers that element strings may carry: each AI's
// digits, the parts of its data (length, character set, the rules its value
// follows) and the AIs it needs or cannot stand with. The rows
// (gs1_ai_rows.inc) are generated from GS1's Barcode Syntax Dictionary, the
// machine-readable form of the AI table of the GS1 General Specifications;
// kDictionaryRelease names the release. Data only; gs1_check.cpp reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace barfont::gs1 {

enum class Charset : uint8_t {
  kDigits,
  kCset82,  // GS1's 82 characters: ! " % & ' ( ) * + , - . / 0-9 : ; < = > ? A-Z _ a-z
  kCset39,  // # - / 0-9 A-Z
  kCset64,  // base64url: - 0-9 A-Z _ a-z, "=" as padding at the end
};

// The rules a part's value follows beyond its length and characters.
enum class Lint : uint8_t {
  kNone,
  kCsum,                // the last digit is the GS1 mod 10 check digit of the others
  kCsumAlpha,           // the last two characters are the check character pair
  kGcpPos1,             // starts with a GS1 Company Prefix: at least 4 digits
  kGcpPos2,             // the same from the second character
  kYymmd0,              // YYMMDD, or YYMM00 when only the month is known
  kYymmdd,              // YYMMDD
  kYyyymmdd,            // YYYYMMDD
  kHh,                  // hour 00 to 23
  kHhmi,                // HHMM
  kMi,                  // minutes 00 to 59
  kSs,                  // seconds 00 to 59
  kIso3166,             // ISO 3166-1 numeric country code
  kIso3166Or999,        // the same, or 999
  kIso3166Alpha2,       // ISO 3166-1 alpha-2 country code
  kIso4217,             // ISO 4217 numeric currency code
  kIso5218,             // ISO 5218 sex code: 0, 1, 2 or 9
  kPercentEncoded,      // "%" only as the start of "%" and two hex digits
  kYesNo,               // 0 or 1
  kHyphen,              // "-"
  kImporterIndex,       // - 0-9 A-Z _ a-z
  kPackageType,         // a PackageTypeCode
  kMediaType,           // an AIDC media type
  kPositionInSequence,  // "n/m", neither with a leading zero, n <= m
  kNonZero,             // not all zeros
  kWinding,             // 0, 1 or 9
  kZero,                // "0"
  kPieceOfTotal,        // piece and total of equal length, neither zero, piece <= total
  kIban,                // an IBAN: country, check digits (mod 97), account
  kNoZeroPrefix,        // no leading zero
  kHasNonDigit,         // not all digits
  kLatitude,            // 0000000000 to 1800000000
  kLongitude,           // 0000000000 to 3600000000
  kCouponCode,          // the structure of a North American coupon code
  kCouponPosOffer,      // the structure of a positive offer file coupon code
};

inline constexpr size_t kMaxLints = 3;

// One part of an AI's data. A part of min == max is fixed; only the last
// part may vary in length. An optional part follows the mandatory ones; once
// the data ends the rest are left out, but a part that is begun is whole.
struct Component {
  Charset charset = Charset::kDigits;
  uint8_t min = 0, max = 0;  // max 0: no such part
  bool optional = false;
  std::string_view name;  // "width", for refusals; may be empty
  std::array<Lint, kMaxLints> lints{};
};

inline constexpr size_t kMaxComponents = 5;

struct Ai {
  // The AI's digits; for a family such as 310n, the digits before the last
  // one, which may be 0 to lastDigitMax.
  std::string_view digits;
  int8_t lastDigitMax;
  // GS1 lists it among the AIs of predefined length: no FNC1 follows it.
  bool predefinedLength;
  std::array<Component, kMaxComponents> components;
  // Mandatory associations: groups apart by spaces, all of which must be
  // met; in a group, alternatives apart by commas, one of which must be
  // met; an alternative is AIs joined by "+", all of which must be present.
  // "n" in an AI stands for any digit: "31nn".
  std::string_view needs;
  // AIs or patterns, apart by commas, that no other element may match.
  std::string_view excludes;
  std::string_view title;

  constexpr size_t Length() const { return digits.size() + (lastDigitMax >= 0 ? 1 : 0); }
};

inline constexpr int8_t kOne = -1;  // not a family: the AI is its digits

namespace table_detail {

template <typename... Lints>
constexpr Component Part(Charset charset, uint8_t min, uint8_t max, std::string_view name,
                         Lints... lints) {
  return {charset, min, max, false, name, {lints...}};
}
template <typename... Lints>
constexpr Component Opt(Charset charset, uint8_t min, uint8_t max, std::string_view name,
                        Lints... lints) {
  return {charset, min, max, true, name, {lints...}};
}

#include "encoders/gs1/gs1_ai_rows.inc"

}  // namespace table_detail

using table_detail::kDictionaryRelease;
inline constexpr std::span<const Ai> kAis = table_detail::kAiTable;

// The first two digits of the AIs whose element strings have a predefined
// length, so that no FNC1 follows them (GS1's list, which also holds
// prefixes of AIs not assigned yet). The list dates from before (235), whose
// length varies: an element is of predefined length when its prefix is
// listed and its AI's length is fixed.
inline constexpr std::string_view kPredefinedLengthPrefixes[] = {
    "00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16", "17",
    "18", "19", "20", "23", "31", "32", "33", "34", "35", "36", "41",
};

constexpr bool HasPredefinedLengthPrefix(std::string_view aiDigits) {
  for (std::string_view prefix : kPredefinedLengthPrefixes)
    if (aiDigits.substr(0, 2) == prefix) return true;
  return false;
}

constexpr size_t MinLength(const Ai& ai) {
  size_t length = 0;
  for (const Component& c : ai.components)
    if (!c.optional) length += c.min;
  return length;
}
constexpr size_t MaxLength(const Ai& ai) {
  size_t length = 0;
  for (const Component& c : ai.components) length += c.max;
  return length;
}

constexpr bool HasPredefinedLength(const Ai& ai) { return ai.predefinedLength; }

namespace table_detail {

constexpr bool IsAiPattern(std::string_view p) {
  if (p.size() < 2 || p.size() > 4) return false;
  for (char c : p)
    if (!(c >= '0' && c <= '9') && c != 'n') return false;
  return true;
}

// A list of patterns apart by `separators`, each a valid AI pattern.
constexpr bool IsPatternList(std::string_view list, std::string_view separators) {
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || separators.find(list[i]) != std::string_view::npos) {
      if (!IsAiPattern(list.substr(start, i - start))) return false;
      start = i + 1;
    }
  return true;
}

// Every part but the last one is fixed, no mandatory part follows an
// optional one, the data fits the 90 characters of an element, and the
// dictionary's list of predefined-length AIs is the prefix rule above.
constexpr bool TableIsConsistent() {
  for (const Ai& ai : kAiTable) {
    if (ai.digits.size() < 2 || ai.Length() > 4 || ai.components[0].max == 0) return false;
    bool optionalSeen = false;
    for (size_t i = 0; i < kMaxComponents; ++i) {
      const Component& c = ai.components[i];
      if (c.max == 0) {
        for (size_t j = i; j < kMaxComponents; ++j)
          if (ai.components[j].max != 0) return false;
        break;
      }
      if (c.min == 0 || c.min > c.max) return false;
      if (c.min != c.max && i + 1 < kMaxComponents && ai.components[i + 1].max != 0) return false;
      if (optionalSeen && !c.optional) return false;
      optionalSeen |= c.optional;
    }
    if (MaxLength(ai) > 90) return false;
    const bool fixed = MinLength(ai) == MaxLength(ai);
    if (ai.predefinedLength != (HasPredefinedLengthPrefix(ai.digits) && fixed)) return false;
    if (!ai.needs.empty() && !IsPatternList(ai.needs, " ,+")) return false;
    if (!ai.excludes.empty() && !IsPatternList(ai.excludes, ",")) return false;
  }
  return true;
}
static_assert(TableIsConsistent());

// GS1 assigns no AI that is the start of another. In a table in ascending
// order an AI that starts with another follows it at once, or follows one
// that also does.
constexpr bool StartsWith(const Ai& later, const Ai& earlier) {
  return later.digits.substr(0, earlier.digits.size()) == earlier.digits;
}
constexpr bool AscendingAndNoAiStartsAnother() {
  for (size_t i = 1; i < std::size(kAiTable); ++i)
    if (!(kAiTable[i - 1].digits < kAiTable[i].digits) || StartsWith(kAiTable[i], kAiTable[i - 1]))
      return false;
  return true;
}
static_assert(AscendingAndNoAiStartsAnother());

// Rows of the release: the families (310n ...) count once.
static_assert(std::size(kAiTable) == 232);

}  // namespace table_detail

}  // namespace barfont::gs1
