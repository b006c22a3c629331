#include "encoders/gs1/gs1_lint.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/gs1/gs1_code_lists.h"
#include "text/ascii.h"
#include "text/check_digit.h"
#include "text/refusal.h"

namespace barfont::gs1 {

DateFault FaultOfDate(std::string_view date, Lint lint) {
  const auto twoDigits = [&](size_t at) { return (date[at] - '0') * 10 + (date[at + 1] - '0'); };
  const bool longYear = lint == Lint::kYyyymmdd;
  const size_t y = longYear ? 4 : 2;
  const int32_t year = longYear ? twoDigits(0) * 100 + twoDigits(2) : twoDigits(0);
  const int32_t month = twoDigits(y), day = twoDigits(y + 2);
  if (month < 1 || month > 12) return DateFault::kMonth;
  // Two-digit years stand for 2000 to 2099 here, GS1's window until 2050.
  const bool leap =
      longYear ? (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 : year % 4 == 0;
  constexpr int32_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int32_t days = month == 2 && !leap ? 28 : kDays[month - 1];
  if (day == 0 && lint != Lint::kYymmd0) return DateFault::kNoDay;
  if (day > days) return DateFault::kDay;
  return DateFault::kNone;
}

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

int32_t TwoDigits(std::string_view text, size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// One part of an element's data: its row, its text, where it starts in the
// data (from 0).
struct Part {
  const Component& component;
  std::string_view text;
  size_t at;
};

// "AI (8001): width 0000" or "AI (423): country code 999 at character 4":
// the part by its name, and by its place when the data has more parts.
struct Named {
  std::string_view ai;
  const Part& part;
  bool placed;
};
Refusal Refuse(Named n, std::string_view fault) {
  Refusal refusal = Refusal::Of("AI (", n.ai, "): ");
  if (!n.part.component.name.empty()) refusal.Add(n.part.component.name), refusal.Add(' ');
  refusal.Add(n.part.text);
  if (n.placed) refusal.Add(" at character "), refusal.Add(n.part.at + 1);
  refusal.Add(fault);
  return refusal;
}

// Dates and times. A date part and the time parts after it are one group,
// refused as a whole: "AI (7003) holds 1501192400, not a date and time
// YYMMDDHHMM: hour 24 does not exist".
bool IsDateLint(Lint lint) {
  return lint == Lint::kYymmd0 || lint == Lint::kYymmdd || lint == Lint::kYyyymmdd;
}
bool IsTimeLint(Lint lint) {
  return lint == Lint::kHh || lint == Lint::kHhmi || lint == Lint::kMi || lint == Lint::kSs;
}

Refusal CheckDateGroup(std::string_view ai, const Part* parts, size_t count) {
  const Lint dateLint = parts[0].component.lints[0];
  const bool longYear = dateLint == Lint::kYyyymmdd;
  std::string_view group(parts[0].text.data(),
                         parts[count - 1].at + parts[count - 1].text.size() - parts[0].at);

  // "a date and time YYMMDDHHMM" from the parts present, written only for a
  // refusal.
  const auto refuse = [&](std::string_view what, std::string_view value, std::string_view fault) {
    char format[48];
    size_t length = 0;
    const auto put = [&](std::string_view s) {
      for (char c : s) format[length++] = c;
    };
    put("a date");
    if (count > 1)
      put(count == 2 && parts[1].component.lints[0] == Lint::kHh ? " and hour" : " and time");
    put(longYear ? " YYYYMMDD" : " YYMMDD");
    for (size_t i = 1; i < count; ++i) {
      const Lint lint = parts[i].component.lints[0];
      put(lint == Lint::kHh     ? "HH"
          : lint == Lint::kHhmi ? "HHMM"
          : lint == Lint::kMi   ? "MM"
                                : "SS");
    }
    return Refusal::Of("AI (", ai, ") holds ", group, ", not ", std::string_view(format, length),
                       ": ", what, " ", value, fault);
  };
  const std::string_view date = parts[0].text;
  const size_t y = longYear ? 4 : 2;
  switch (FaultOfDate(date, dateLint)) {
    case DateFault::kNone: break;
    case DateFault::kMonth: return refuse("month", date.substr(y, 2), " does not exist");
    case DateFault::kNoDay:
      return refuse("day", date.substr(y + 2, 2), " (a month without its day) is not allowed here");
    case DateFault::kDay: return refuse("day", date.substr(y + 2, 2), " is not in that month");
  }
  for (size_t i = 1; i < count; ++i) {
    const Lint lint = parts[i].component.lints[0];
    const std::string_view t = parts[i].text;
    if ((lint == Lint::kHh || lint == Lint::kHhmi) && TwoDigits(t, 0) > 23)
      return refuse("hour", t.substr(0, 2), " does not exist");
    if (lint == Lint::kHhmi && TwoDigits(t, 2) > 59)
      return refuse("minute", t.substr(2, 2), " does not exist");
    if (lint == Lint::kMi && TwoDigits(t, 0) > 59)
      return refuse("minute", t.substr(0, 2), " does not exist");
    if (lint == Lint::kSs && TwoDigits(t, 0) > 59)
      return refuse("second", t.substr(0, 2), " does not exist");
  }
  return {};
}

// The position of each CSET 82 character, its value in the check character
// pair; 0 for the others, which the character check has refused already.
constexpr std::string_view kCset82InOrder =
    "!\"%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr std::array<uint8_t, 256> kCset82Value = [] {
  std::array<uint8_t, 256> values{};
  for (size_t i = 0; i < kCset82InOrder.size(); ++i)
    values[static_cast<uint8_t>(kCset82InOrder[i])] = static_cast<uint8_t>(i);
  return values;
}();
static_assert(kCset82InOrder.size() == 82);
constexpr std::string_view kCset32 = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(kCset32.size() == 32);

// The first primes, the weights of the check character pair from the right.
constexpr size_t kMaxPairData = 90;
constexpr std::array<uint16_t, kMaxPairData> kPrimes = [] {
  std::array<uint16_t, kMaxPairData> primes{};
  size_t count = 0;
  for (uint16_t n = 2; count < primes.size(); ++n) {
    bool prime = true;
    for (uint16_t d = 2; d * d <= n; ++d) prime &= n % d != 0;
    if (prime) primes[count++] = n;
  }
  return primes;
}();
static_assert(kPrimes[0] == 2 && kPrimes[24] == 97);

// The check character pair of the characters before the last two: their
// values weighted by the primes from the right, modulo 1021, split into two
// 5-bit values, each written as a character of CSET 32.
std::array<char, 2> CheckPairOf(std::string_view text) {
  uint32_t sum = 0;
  const size_t n = text.size() - 2;
  for (size_t i = 0; i < n; ++i)
    sum += uint32_t{kCset82Value[static_cast<uint8_t>(text[i])]} * kPrimes[n - 1 - i];
  sum %= 1021;
  return {kCset32[sum >> 5], kCset32[sum & 31]};
}

Refusal CheckIban(std::string_view ai, std::string_view iban) {
  if (iban.size() < 2 || !IsIso3166Alpha2(iban.substr(0, 2)))
    return Refusal::Of("AI (", ai, "): the IBAN's country code ", iban.substr(0, 2),
                       " is not an ISO 3166 alpha-2 code");
  // GS1 takes an IBAN of 11 to 34 characters: room for the check digits.
  if (iban.size() < 11)
    return Refusal::Of("AI (", ai, "): an IBAN takes 11 to 34 characters, got ", iban.size());
  uint32_t remainder = 0;
  for (size_t k = 0; k < iban.size(); ++k) {
    const size_t i = (k + 4) % iban.size();  // the first four characters last
    const char c = iban[i];
    if (!IsDigit(c) && !IsUpper(c))
      return Refusal::Of("AI (", ai, "): character ", i + 1, ", ", Shown{static_cast<uint8_t>(c)},
                         ", is not in an IBAN (0-9 A-Z)");
    remainder = IsDigit(c) ? (remainder * 10 + uint32_t(c - '0')) % 97
                           : (remainder * 100 + uint32_t(c - 'A' + 10)) % 97;
  }
  if (remainder != 1)
    return Refusal::Of("AI (", ai, "): the IBAN's check digits ", iban.substr(2, 2),
                       " do not match its characters (mod 97)");
  return {};
}

// A position in a sequence, "n/m": digits, a slash, digits, neither
// number with a leading zero, n at most m.
Refusal CheckPositionInSequence(std::string_view ai, std::string_view text) {
  const size_t slash = text.find('/');
  bool wellFormed = slash != std::string_view::npos && slash > 0 && slash + 1 < text.size();
  for (size_t i = 0; wellFormed && i < text.size(); ++i)
    wellFormed = i == slash || IsDigit(text[i]);
  if (!wellFormed)
    return Refusal::Of("AI (", ai, "): ", text, " is not a position in a sequence such as 1/2");
  const std::string_view position = text.substr(0, slash), end = text.substr(slash + 1);
  if (position[0] == '0' || end[0] == '0')
    return Refusal::Of("AI (", ai, "): ", text, " has a number with a leading zero");
  if (position.size() > end.size() || (position.size() == end.size() && position > end))
    return Refusal::Of("AI (", ai, "): ", text, " has its position after the end of its sequence");
  return {};
}

// The structure of the coupon codes of (8110) and (8112): fields one after
// the other, some with a length indicator before them. A Reader walks the
// digits and refuses the first field that is missing, cut short or holds a
// value outside its list.
struct Reader {
  std::string_view ai, text;
  size_t at = 0;
  Refusal refusal;

  bool Failed() const { return !refusal.Empty(); }
  bool More() const { return !Failed() && at < text.size(); }
  bool Next(char c) const { return More() && text[at] == c; }

  // A field of `length` digits.
  void Field(std::string_view what, size_t length) {
    if (Failed()) return;
    if (text.size() - at < length)
      refusal = Refusal::Of("AI (", ai, "): the coupon code ends inside its ", what);
    at += length;
  }
  // A one-digit field whose value is in `allowed`; returns it.
  int32_t Digit(std::string_view what, std::string_view allowed, std::string_view allowedText) {
    if (Failed()) return 0;
    if (at >= text.size()) {
      refusal = Refusal::Of("AI (", ai, "): the coupon code ends before its ", what);
      return 0;
    }
    const char c = text[at];
    if (allowed.find(c) == std::string_view::npos)
      refusal = Refusal::Of("AI (", ai, "): ", what, " ", c, " at character ", at + 1, " is not ",
                            allowedText);
    ++at;
    return c - '0';
  }
  // A length indicator and the field it measures, `offset` more digits than
  // its value.
  void Measured(std::string_view indicator, std::string_view what, std::string_view allowed,
                std::string_view allowedText, int32_t offset) {
    const int32_t vli = Digit(indicator, allowed, allowedText);
    Field(what, size_t(vli + offset));
  }
};

Refusal CheckCouponCode(std::string_view ai, std::string_view text) {
  Reader r{ai, text, 0, {}};
  r.Measured("Company Prefix length indicator", "GS1 Company Prefix", "0123456", "0 to 6", 6);
  r.Field("offer code", 6);
  r.Measured("save value length indicator", "save value", "12345", "1 to 5", 0);
  r.Measured("first purchase requirement length indicator", "first purchase requirement", "12345",
             "1 to 5", 0);
  r.Digit("first purchase requirement code", "012349", "0 to 4 or 9");
  r.Field("first purchase family code", 3);
  if (r.Next('1')) {
    ++r.at;
    r.Digit("additional purchase rules code", "0123", "0 to 3");
    r.Measured("second purchase requirement length indicator", "second purchase requirement",
               "12345", "1 to 5", 0);
    r.Digit("second purchase requirement code", "012349", "0 to 4 or 9");
    r.Field("second purchase family code", 3);
    const int32_t vli =
        r.Digit("second purchase Company Prefix length indicator", "01234569", "0 to 6 or 9");
    if (vli != 9) r.Field("second purchase GS1 Company Prefix", size_t(vli + 6));
  }
  if (r.Next('2')) {
    ++r.at;
    r.Measured("third purchase requirement length indicator", "third purchase requirement", "12345",
               "1 to 5", 0);
    r.Digit("third purchase requirement code", "012349", "0 to 4 or 9");
    r.Field("third purchase family code", 3);
    const int32_t vli =
        r.Digit("third purchase Company Prefix length indicator", "01234569", "0 to 6 or 9");
    if (vli != 9) r.Field("third purchase GS1 Company Prefix", size_t(vli + 6));
  }
  std::string_view expiry, start;
  const auto date = [&](std::string_view what, std::string_view& into) {
    ++r.at;
    const size_t from = r.at;
    r.Field(what, 6);
    if (r.Failed()) return;
    into = text.substr(from, 6);
    static constexpr Component kDate{Charset::kDigits, 6, 6, false, "", {Lint::kYymmdd}};
    const Part part{kDate, into, from};
    const Refusal fault = CheckDateGroup(ai, &part, 1);
    if (!fault.Empty())
      r.refusal =
          Refusal::Of("AI (", ai, "): the coupon's ", what, " ", into, " is no date YYMMDD");
  };
  if (r.Next('3')) date("expiration date", expiry);
  if (r.Next('4')) {
    date("start date", start);
    if (!r.Failed() && !expiry.empty() && start > expiry)
      r.refusal = Refusal::Of("AI (", ai, "): the coupon's start date ", start,
                              " is after its expiration date ", expiry);
  }
  if (r.Next('5')) {
    ++r.at;
    r.Measured("serial number length indicator", "serial number", "0123456789", "a digit", 6);
  }
  if (r.Next('6')) {
    ++r.at;
    r.Measured("retailer GLN length indicator", "retailer GS1 Company Prefix or GLN", "1234567",
               "1 to 7", 6);
  }
  if (r.Next('9')) {
    ++r.at;
    r.Digit("save value code", "01256", "0, 1, 2, 5 or 6");
    r.Digit("save value applies to item", "012", "0 to 2");
    r.Digit("store coupon flag", "0123456789", "a digit");
    r.Digit("don't multiply flag", "01", "0 or 1");
  }
  if (r.More())
    return Refusal::Of(
        "AI (", ai, "): character ", r.at + 1, ", ", text[r.at],
        ", starts no optional field of a coupon code (1, 2, 3, 4, 5, 6 or 9 in turn)");
  return r.refusal;
}

Refusal CheckCouponPosOffer(std::string_view ai, std::string_view text) {
  Reader r{ai, text, 0, {}};
  r.Digit("format code", "01", "0 or 1");
  r.Measured("funder ID length indicator", "funder ID", "0123456", "0 to 6", 6);
  r.Field("offer code", 6);
  r.Measured("serial number length indicator", "serial number", "0123456789", "a digit", 6);
  if (r.More())
    return Refusal::Of(
        "AI (", ai, "): the coupon code goes on after its serial number, at character ", r.at + 1);
  return r.refusal;
}

// "must start with" for a prefix at character 1, "must hold ... from
// character 2" further on.
Refusal CheckCompanyPrefix(std::string_view ai, const Part& p, size_t offset) {
  constexpr size_t kShortest = 4;  // the shortest GS1 Company Prefix has 4 digits
  const std::string_view text = p.text.substr(std::min(offset, p.text.size()));
  const size_t first = p.at + offset + 1;
  const auto where = [&](std::string_view fault, auto... rest) {
    if (first == 1)
      return Refusal::Of("AI (", ai,
                         ") must start with a GS1 Company Prefix (4 digits or more): ", fault,
                         rest...);
    return Refusal::Of("AI (", ai,
                       ") must hold a GS1 Company Prefix (4 digits or more) from character ", first,
                       ": ", fault, rest...);
  };
  for (size_t i = 0; i < kShortest; ++i) {
    if (i >= text.size()) return where("it has ", text.size(), " characters");
    if (!IsDigit(text[i]))
      return where("character ", first + i, ", ", Shown{static_cast<uint8_t>(text[i])},
                   ", is not a digit");
  }
  return {};
}

Refusal CheckLint(std::string_view ai, Lint lint, const Part& p, bool placed) {
  const std::string_view t = p.text;
  const Named named{ai, p, placed};
  switch (lint) {
    case Lint::kNone:
    case Lint::kYymmd0:  // dates and times go as groups
    case Lint::kYymmdd:
    case Lint::kYyyymmdd:
    case Lint::kHh:
    case Lint::kHhmi:
    case Lint::kMi:
    case Lint::kSs: return {};
    case Lint::kCsum:
      // GS1 General Specifications 7.9.1: the last digit is the check digit.
      if (!HasGs1CheckDigit(t))
        return Refusal::Of(
            "AI (", ai, "): ",
            refusals::WrongCheckDigit(
                static_cast<char>('0' + Gs1CheckDigit(t.substr(0, t.size() - 1))), t.back()));
      return {};
    case Lint::kCsumAlpha: {
      if (t.size() < 2)
        return Refusal::Of("AI (", ai, ") needs room for its two check characters, got ", t.size(),
                           " character");
      const std::array<char, 2> pair = CheckPairOf(t);
      if (t[t.size() - 2] != pair[0] || t[t.size() - 1] != pair[1])
        return Refusal::Of("AI (", ai, "): ",
                           refusals::WrongCheckCharacters(std::string_view(pair.data(), 2),
                                                          t.substr(t.size() - 2)));
      return {};
    }
    case Lint::kGcpPos1: return CheckCompanyPrefix(ai, p, 0);
    case Lint::kGcpPos2: return CheckCompanyPrefix(ai, p, 1);
    case Lint::kIso3166:
      if (!IsIso3166Numeric(t)) return Refuse(named, " is not an ISO 3166 numeric code");
      return {};
    case Lint::kIso3166Or999:
      if (t != "999" && !IsIso3166Numeric(t))
        return Refuse(named, " is neither an ISO 3166 numeric code nor 999");
      return {};
    case Lint::kIso3166Alpha2:
      if (!IsIso3166Alpha2(t)) return Refuse(named, " is not an ISO 3166 alpha-2 code");
      return {};
    case Lint::kIso4217:
      if (!IsIso4217Numeric(t)) return Refuse(named, " is not an ISO 4217 numeric code");
      return {};
    case Lint::kIso5218:
      if (t != "0" && t != "1" && t != "2" && t != "9")
        return Refuse(named, " is not an ISO 5218 sex code (0, 1, 2 or 9)");
      return {};
    case Lint::kPercentEncoded:
      for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '%') {
          if (i + 2 >= t.size() || !IsHex(t[i + 1]) || !IsHex(t[i + 2]))
            return Refusal::Of("AI (", ai, "): character ", p.at + i + 1,
                               ", '%', starts no percent-encoding (% and two hex digits)");
          i += 2;
        }
      return {};
    case Lint::kYesNo:
      if (t != "0" && t != "1") return Refuse(named, " is not 0 (no) or 1 (yes)");
      return {};
    case Lint::kHyphen:
      if (t != "-")
        return Refusal::Of("AI (", ai, "): character ", p.at + 1, ", ",
                           Shown{static_cast<uint8_t>(t[0])}, ", is not a minus sign");
      return {};
    case Lint::kImporterIndex: {
      const char c = t[0];
      if (!IsDigit(c) && !IsUpper(c) && !(c >= 'a' && c <= 'z') && c != '-' && c != '_')
        return Refusal::Of("AI (", ai, "): importer index ", Shown{static_cast<uint8_t>(c)},
                           " is not one of - 0-9 A-Z _ a-z");
      return {};
    }
    case Lint::kPackageType:
      if (!IsPackageType(t)) return Refuse(named, " is not a PackageTypeCode");
      return {};
    case Lint::kMediaType:
      if (!IsMediaType(t)) return Refuse(named, " is not an AIDC media type (01 to 10, 80 to 99)");
      return {};
    case Lint::kPositionInSequence: return CheckPositionInSequence(ai, t);
    case Lint::kNonZero:
      if (t.find_first_not_of('0') == std::string_view::npos)
        return Refuse(named, " is zero, which is not allowed");
      return {};
    case Lint::kWinding:
      if (t != "0" && t != "1" && t != "9") return Refuse(named, " is not 0, 1 or 9");
      return {};
    case Lint::kZero:
      if (t != "0") return Refuse(named, " is not 0");
      return {};
    case Lint::kPieceOfTotal: {
      const std::string_view piece = t.substr(0, t.size() / 2), total = t.substr(t.size() / 2);
      if (piece.find_first_not_of('0') == std::string_view::npos)
        return Refusal::Of("AI (", ai, "): piece ", piece, " is zero");
      if (total.find_first_not_of('0') == std::string_view::npos)
        return Refusal::Of("AI (", ai, "): the total ", total, " is zero");
      if (piece > total)
        return Refusal::Of("AI (", ai, "): piece ", piece, " is more than the total ", total);
      return {};
    }
    case Lint::kIban: return CheckIban(ai, t);
    case Lint::kNoZeroPrefix:
      if (t[0] == '0') return Refuse(named, " starts with a 0, which is not allowed");
      return {};
    case Lint::kHasNonDigit:
      if (t.find_first_not_of("0123456789") == std::string_view::npos)
        return Refusal::Of("AI (", ai,
                           ") holds digits only; it needs a character that is no digit");
      return {};
    case Lint::kLatitude:
      if (t > "1800000000") return Refuse(named, " is more than 1800000000 (90 degrees north)");
      return {};
    case Lint::kLongitude:
      if (t > "3600000000") return Refuse(named, " is more than 3600000000 (180 degrees east)");
      return {};
    case Lint::kCouponCode: return CheckCouponCode(ai, t);
    case Lint::kCouponPosOffer: return CheckCouponPosOffer(ai, t);
  }
  return {};
}

// Base64url padding as GS1 allows it: at most two "=" at the end, and only
// where they make the length a multiple of 3.
Refusal CheckPadding(std::string_view ai, const Part& p) {
  const std::string_view t = p.text;
  const size_t body = t.find_last_not_of('=') + 1;  // npos + 1 == 0
  const size_t first = t.find('=');
  if (first < body)
    return Refusal::Of("AI (", ai, "): character ", p.at + first + 1,
                       ", '=', is padding but not at the end");
  const size_t pads = t.size() - body;
  if (pads > 2 || (pads > 0 && t.size() % 3 != 0))
    return Refusal::Of("AI (", ai, "): ", pads,
                       " '=' of padding, but at most 2 may make the length a multiple of 3");
  return {};
}

}  // namespace

namespace {

Refusal CheckParts(std::string_view ai, const Part* parts, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Part& p = parts[i];
    if (p.component.charset == Charset::kCset64) {
      const Refusal fault = CheckPadding(ai, p);
      if (!fault.Empty()) return fault;
    }
    if (IsDateLint(p.component.lints[0])) {
      size_t end = i + 1;
      while (end < count && IsTimeLint(parts[end].component.lints[0])) ++end;
      const Refusal fault = CheckDateGroup(ai, &parts[i], end - i);
      if (!fault.Empty()) return fault;
    }
    for (Lint lint : p.component.lints) {
      if (lint == Lint::kNone) break;  // the rules stand first
      if (IsDateLint(lint) || IsTimeLint(lint)) continue;
      const Refusal fault = CheckLint(ai, lint, p, count > 1 && i > 0);
      if (!fault.Empty()) return fault;
    }
  }
  return {};
}

}  // namespace

Refusal CheckPartRules(std::string_view ai, const Ai& row, std::string_view value) {
  if (value.empty()) return {};
  // Most AIs have one part: all of the data.
  if (row.components[1].max == 0) {
    const Part whole{row.components[0], value, 0};
    return CheckParts(ai, &whole, 1);
  }
  std::array<Part, kMaxComponents> parts{
      Part{row.components[0], {}, 0}, Part{row.components[1], {}, 0},
      Part{row.components[2], {}, 0}, Part{row.components[3], {}, 0},
      Part{row.components[4], {}, 0}};
  size_t count = 0;
  for (size_t at = 0; count < kMaxComponents && row.components[count].max > 0 && at < value.size();
       ++count) {
    const Component& c = row.components[count];
    const size_t length = c.min == c.max ? c.max : value.size() - at;
    parts[count].text = value.substr(at, length);
    parts[count].at = at;
    at += length;
  }
  return CheckParts(ai, parts.data(), count);
}

}  // namespace barfont::gs1
