// The GS1 Application Identifiers that GS1-128 element strings may carry:
// each AI's digits and the fields of its data, as the GS1 General
// Specifications define them. Data only; gs1_128.cpp reads it.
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
  kMinus,   // "-" alone (the sign of a temperature)
};

enum class Rule : uint8_t {
  kNone,
  kCheckDigit,   // the last digit is the GS1 mod 10 check digit of the others
  kDate,         // YYMMDD
  kDateDay00,    // YYMMDD, or YYMM00 when only the month is known
  kDateHour,     // YYMMDDHH
  kDateMinute,   // YYMMDDHHMM
};

// One part of an AI's data. A field of min == max is fixed; only the last
// field of an AI may be shorter than its max, and a min of 0 makes it
// optional.
struct Field {
  Charset charset = Charset::kDigits;
  uint8_t min = 0, max = 0;
  Rule rule = Rule::kNone;
};

inline constexpr size_t kMaxFields = 3;

struct Ai {
  // The AI's digits; for a family such as 310n, the digits before the last
  // one, which may be 0 to lastDigitMax.
  std::string_view digits;
  int8_t lastDigitMax;
  std::array<Field, kMaxFields> fields;

  constexpr size_t Length() const { return digits.size() + (lastDigitMax >= 0 ? 1 : 0); }
};

inline constexpr int8_t kOne = -1;  // not a family: the AI is its digits

namespace table_detail {

constexpr Field N(uint8_t fixed, Rule rule = Rule::kNone) {
  return {Charset::kDigits, fixed, fixed, rule};
}
constexpr Field NUpTo(uint8_t max) { return {Charset::kDigits, 1, max, Rule::kNone}; }
constexpr Field NOptional(uint8_t max, Rule rule = Rule::kNone) {
  return {Charset::kDigits, 0, max, rule};
}
constexpr Field X(uint8_t fixed) { return {Charset::kCset82, fixed, fixed, Rule::kNone}; }
constexpr Field XUpTo(uint8_t max) { return {Charset::kCset82, 1, max, Rule::kNone}; }
constexpr Field XOptional(uint8_t max) { return {Charset::kCset82, 0, max, Rule::kNone}; }
constexpr Field Check(uint8_t fixed) { return N(fixed, Rule::kCheckDigit); }

constexpr Rule kC = Rule::kCheckDigit;
constexpr Rule kD = Rule::kDate;
constexpr Rule kD0 = Rule::kDateDay00;

// clang-format off
inline constexpr Ai kAiTable[] = {
    {"00", kOne, {Check(18)}},                    // SSCC
    {"01", kOne, {Check(14)}},                    // GTIN
    {"02", kOne, {Check(14)}},                    // GTIN of contained trade items
    {"10", kOne, {XUpTo(20)}},                    // batch or lot number
    {"11", kOne, {N(6, kD0)}},                    // production date
    {"12", kOne, {N(6, kD0)}},                    // due date
    {"13", kOne, {N(6, kD0)}},                    // packaging date
    {"15", kOne, {N(6, kD0)}},                    // best before date
    {"16", kOne, {N(6, kD0)}},                    // sell by date
    {"17", kOne, {N(6, kD0)}},                    // expiration date
    {"20", kOne, {N(2)}},                         // internal product variant
    {"21", kOne, {XUpTo(20)}},                    // serial number
    {"22", kOne, {XUpTo(20)}},                    // consumer product variant
    {"235", kOne, {XUpTo(28)}},                   // third party controlled serial extension
    {"240", kOne, {XUpTo(30)}},                   // additional product identification
    {"241", kOne, {XUpTo(30)}},                   // customer part number
    {"242", kOne, {NUpTo(6)}},                    // made-to-order variation
    {"243", kOne, {XUpTo(20)}},                   // packaging component number
    {"250", kOne, {XUpTo(30)}},                   // secondary serial number
    {"251", kOne, {XUpTo(30)}},                   // reference to source entity
    {"253", kOne, {Check(13), XOptional(17)}},    // GDTI
    {"254", kOne, {XUpTo(20)}},                   // GLN extension component
    {"255", kOne, {Check(13), NOptional(12)}},    // GCN
    {"30", kOne, {NUpTo(8)}},                     // variable count
    // Trade and logistic measures, n the position of the decimal point.
    {"310", 5, {N(6)}}, {"311", 5, {N(6)}}, {"312", 5, {N(6)}}, {"313", 5, {N(6)}},
    {"314", 5, {N(6)}}, {"315", 5, {N(6)}}, {"316", 5, {N(6)}},
    {"320", 5, {N(6)}}, {"321", 5, {N(6)}}, {"322", 5, {N(6)}}, {"323", 5, {N(6)}},
    {"324", 5, {N(6)}}, {"325", 5, {N(6)}}, {"326", 5, {N(6)}}, {"327", 5, {N(6)}},
    {"328", 5, {N(6)}}, {"329", 5, {N(6)}},
    {"330", 5, {N(6)}}, {"331", 5, {N(6)}}, {"332", 5, {N(6)}}, {"333", 5, {N(6)}},
    {"334", 5, {N(6)}}, {"335", 5, {N(6)}}, {"336", 5, {N(6)}}, {"337", 5, {N(6)}},
    {"340", 5, {N(6)}}, {"341", 5, {N(6)}}, {"342", 5, {N(6)}}, {"343", 5, {N(6)}},
    {"344", 5, {N(6)}}, {"345", 5, {N(6)}}, {"346", 5, {N(6)}}, {"347", 5, {N(6)}},
    {"348", 5, {N(6)}}, {"349", 5, {N(6)}},
    {"350", 5, {N(6)}}, {"351", 5, {N(6)}}, {"352", 5, {N(6)}}, {"353", 5, {N(6)}},
    {"354", 5, {N(6)}}, {"355", 5, {N(6)}}, {"356", 5, {N(6)}}, {"357", 5, {N(6)}},
    {"360", 5, {N(6)}}, {"361", 5, {N(6)}}, {"362", 5, {N(6)}}, {"363", 5, {N(6)}},
    {"364", 5, {N(6)}}, {"365", 5, {N(6)}}, {"366", 5, {N(6)}}, {"367", 5, {N(6)}},
    {"368", 5, {N(6)}}, {"369", 5, {N(6)}},
    {"37", kOne, {NUpTo(8)}},                     // count of trade items
    {"390", 9, {NUpTo(15)}},                      // amount payable, local currency
    {"391", 9, {N(3), NUpTo(15)}},                // amount payable, ISO currency
    {"392", 9, {NUpTo(15)}},                      // amount payable, single item
    {"393", 9, {N(3), NUpTo(15)}},                // amount payable, single item, ISO currency
    {"394", 3, {N(4)}},                           // percentage discount of a coupon
    {"395", 5, {N(6)}},                           // amount payable per unit of measure
    {"400", kOne, {XUpTo(30)}},                   // customer's purchase order number
    {"401", kOne, {XUpTo(30)}},                   // GINC
    {"402", kOne, {Check(17)}},                   // GSIN
    {"403", kOne, {XUpTo(30)}},                   // routing code
    {"410", kOne, {Check(13)}},                   // ship to GLN
    {"411", kOne, {Check(13)}},                   // bill to GLN
    {"412", kOne, {Check(13)}},                   // purchased from GLN
    {"413", kOne, {Check(13)}},                   // ship for GLN
    {"414", kOne, {Check(13)}},                   // GLN of a physical location
    {"415", kOne, {Check(13)}},                   // GLN of the invoicing party
    {"416", kOne, {Check(13)}},                   // GLN of the production or service location
    {"417", kOne, {Check(13)}},                   // party GLN
    {"420", kOne, {XUpTo(20)}},                   // ship to postal code
    {"421", kOne, {N(3), XUpTo(9)}},              // ship to postal code with ISO country
    {"422", kOne, {N(3)}},                        // country of origin
    {"423", kOne, {N(3), NOptional(12)}},         // countries of initial processing
    {"424", kOne, {N(3)}},                        // country of processing
    {"425", kOne, {N(3), NOptional(12)}},         // countries of disassembly
    {"426", kOne, {N(3)}},                        // country of full process chain
    {"427", kOne, {XUpTo(3)}},                    // country subdivision of origin
    {"4300", kOne, {XUpTo(35)}}, {"4301", kOne, {XUpTo(35)}},  // ship to company, contact
    {"4302", kOne, {XUpTo(70)}}, {"4303", kOne, {XUpTo(70)}},  // ship to address lines
    {"4304", kOne, {XUpTo(70)}}, {"4305", kOne, {XUpTo(70)}},  // suburb, locality
    {"4306", kOne, {XUpTo(70)}}, {"4307", kOne, {X(2)}},       // region, country code
    {"4308", kOne, {XUpTo(30)}}, {"4309", kOne, {N(20)}},      // telephone, geolocation
    {"4310", kOne, {XUpTo(35)}}, {"4311", kOne, {XUpTo(35)}},  // return to company, contact
    {"4312", kOne, {XUpTo(70)}}, {"4313", kOne, {XUpTo(70)}},  // return to address lines
    {"4314", kOne, {XUpTo(70)}}, {"4315", kOne, {XUpTo(70)}},  // suburb, locality
    {"4316", kOne, {XUpTo(70)}}, {"4317", kOne, {X(2)}},       // region, country code
    {"4318", kOne, {XUpTo(20)}}, {"4319", kOne, {XUpTo(30)}},  // postal code, telephone
    {"4320", kOne, {XUpTo(35)}},                  // service code description
    {"4321", kOne, {N(1)}}, {"4322", kOne, {N(1)}}, {"4323", kOne, {N(1)}},  // yes/no flags
    {"4324", kOne, {N(10, Rule::kDateMinute)}},   // not before delivery date and time
    {"4325", kOne, {N(10, Rule::kDateMinute)}},   // not after delivery date and time
    {"4326", kOne, {N(6, kD)}},                   // release date
    {"4330", kOne, {N(6), Field{Charset::kMinus, 0, 1}}},  // maximum temperature, Fahrenheit
    {"4331", kOne, {N(6), Field{Charset::kMinus, 0, 1}}},  // maximum temperature, Celsius
    {"4332", kOne, {N(6), Field{Charset::kMinus, 0, 1}}},  // minimum temperature, Fahrenheit
    {"4333", kOne, {N(6), Field{Charset::kMinus, 0, 1}}},  // minimum temperature, Celsius
    {"7001", kOne, {N(13)}},                      // NATO stock number
    {"7002", kOne, {XUpTo(30)}},                  // UN/ECE meat carcasses and cuts
    {"7003", kOne, {N(10, Rule::kDateMinute)}},   // expiration date and time
    {"7004", kOne, {NUpTo(4)}},                   // active potency
    {"7005", kOne, {XUpTo(12)}},                  // catch area
    {"7006", kOne, {N(6, kD)}},                   // first freeze date
    {"7007", kOne, {N(6, kD), NOptional(6, kD)}},  // harvest date, or its first and last day
    {"7008", kOne, {XUpTo(3)}},                   // species for fishery purposes
    {"7009", kOne, {XUpTo(10)}},                  // fishing gear type
    {"7010", kOne, {XUpTo(2)}},                   // production method
    {"7011", kOne, {N(6, kD), NOptional(4)}},     // test by date, and time
    {"7020", kOne, {XUpTo(20)}},                  // refurbishment lot ID
    {"7021", kOne, {XUpTo(20)}},                  // functional status
    {"7022", kOne, {XUpTo(20)}},                  // revision status
    {"7023", kOne, {XUpTo(30)}},                  // GIAI of an assembly
    {"703", 9, {N(3), XUpTo(27)}},                // approval number of processor with ISO country
    {"7040", kOne, {N(1), X(3)}},                 // GS1 UIC with extension 1 and importer index
    {"710", kOne, {XUpTo(20)}}, {"711", kOne, {XUpTo(20)}},  // national healthcare
    {"712", kOne, {XUpTo(20)}}, {"713", kOne, {XUpTo(20)}},  // reimbursement numbers
    {"714", kOne, {XUpTo(20)}}, {"715", kOne, {XUpTo(20)}},
    {"716", kOne, {XUpTo(20)}},
    {"723", 9, {X(2), XUpTo(28)}},                // certification reference
    {"7240", kOne, {XUpTo(20)}},                  // protocol ID
    {"7241", kOne, {N(2)}},                       // AIDC media type
    {"7242", kOne, {XUpTo(25)}},                  // version control number
    {"8001", kOne, {N(14)}},                      // roll products: width, length, diameter
    {"8002", kOne, {XUpTo(20)}},                  // cellular mobile telephone identifier
    {"8003", kOne, {Check(14), XOptional(16)}},   // GRAI: a 0, the GRAI, a serial
    {"8004", kOne, {XUpTo(30)}},                  // GIAI
    {"8005", kOne, {N(6)}},                       // price per unit of measure
    {"8006", kOne, {Check(14), N(2), N(2)}},      // ITIP: GTIN, piece, total
    {"8007", kOne, {XUpTo(34)}},                  // IBAN
    {"8008", kOne, {N(8, Rule::kDateHour), NOptional(4)}},  // production date and time
    {"8009", kOne, {XUpTo(50)}},                  // optically readable sensor indicator
    {"8010", kOne, {Field{Charset::kCset39, 1, 30}}},  // component/part identifier
    {"8011", kOne, {NUpTo(12)}},                  // CPID serial number
    {"8012", kOne, {XUpTo(20)}},                  // software version
    {"8013", kOne, {XUpTo(25)}},                  // global model number
    {"8017", kOne, {Check(18)}},                  // GSRN of a provider
    {"8018", kOne, {Check(18)}},                  // GSRN of a recipient
    {"8019", kOne, {NUpTo(10)}},                  // service relation instance number
    {"8020", kOne, {XUpTo(25)}},                  // payment slip reference number
    {"8026", kOne, {Check(14), N(2), N(2)}},      // ITIP of contained items: GTIN, piece, total
    {"8110", kOne, {XUpTo(70)}},                  // coupon code, North America
    {"8111", kOne, {N(4)}},                       // loyalty points of a coupon
    {"8112", kOne, {XUpTo(70)}},                  // paperless coupon code, North America
    {"8200", kOne, {XUpTo(70)}},                  // extended packaging URL
    {"90", kOne, {XUpTo(30)}},                    // mutually agreed between trading partners
    {"91", kOne, {XUpTo(90)}}, {"92", kOne, {XUpTo(90)}}, {"93", kOne, {XUpTo(90)}},  // company
    {"94", kOne, {XUpTo(90)}}, {"95", kOne, {XUpTo(90)}}, {"96", kOne, {XUpTo(90)}},  // internal
    {"97", kOne, {XUpTo(90)}}, {"98", kOne, {XUpTo(90)}}, {"99", kOne, {XUpTo(90)}},
};
// clang-format on

}  // namespace table_detail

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
  for (const Field& field : ai.fields) length += field.min;
  return length;
}
constexpr size_t MaxLength(const Ai& ai) {
  size_t length = 0;
  for (const Field& field : ai.fields) length += field.max;
  return length;
}

constexpr bool HasPredefinedLength(const Ai& ai) {
  return HasPredefinedLengthPrefix(ai.digits) && MinLength(ai) == MaxLength(ai);
}

namespace table_detail {

// Every field but the last one used is fixed, and under the listed prefixes
// only (235) has a length that varies.
constexpr bool TableIsConsistent() {
  for (const Ai& ai : kAiTable) {
    if (ai.digits.size() < 2 || ai.Length() > 4 || ai.fields[0].max == 0) return false;
    for (size_t i = 0; i + 1 < kMaxFields; ++i)
      if (ai.fields[i + 1].max > 0 && ai.fields[i].min != ai.fields[i].max) return false;
    if (HasPredefinedLengthPrefix(ai.digits) && !HasPredefinedLength(ai) && ai.digits != "235")
      return false;
    if (MaxLength(ai) > 90) return false;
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

}  // namespace table_detail

}  // namespace barfont::gs1
