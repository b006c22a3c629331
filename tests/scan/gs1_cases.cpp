#include "tests/scan/gs1_cases.h"

#include <string_view>

#include "tests/scan/symbologies.h"

namespace barfont::scan {
namespace {

// GS1's list of AI prefixes of predefined length. (235) starts with 23 but
// its length varies.
bool PredefinedLength(const std::string& ai) {
  constexpr std::string_view kPrefixes[] = {"00", "01", "02", "03", "04", "11", "12", "13",
                                            "14", "15", "16", "17", "18", "19", "20", "23",
                                            "31", "32", "33", "34", "35", "36", "41"};
  if (ai == "235") return false;
  for (std::string_view prefix : kPrefixes)
    if (ai.compare(0, 2, prefix) == 0) return true;
  return false;
}

constexpr std::string_view kCset82 =
    "!\"%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

int Uniform(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// The bracketed form cannot carry "(" in data: it would open an AI.
std::string RandomCset82(std::mt19937& random, int length) {
  std::string text;
  while (int(text.size()) < length) {
    const char c = kCset82[size_t(Uniform(random, 0, int(kCset82.size()) - 1))];
    if (c != '(') text += c;
  }
  return text;
}

std::string RandomDigits(std::mt19937& random, int length) {
  std::string digits;
  for (int i = 0; i < length; ++i) digits += char('0' + Uniform(random, 0, 9));
  return digits;
}

std::string Checked(std::string digits) { return digits + Mod10Weighted31(digits); }

std::string TwoDigits(int value) { return {char('0' + value / 10), char('0' + value % 10)}; }

std::string RandomDate(std::mt19937& random) {
  return TwoDigits(Uniform(random, 0, 99)) + TwoDigits(Uniform(random, 1, 12)) +
         TwoDigits(Uniform(random, 0, 28));
}

// Countries of ISO 3166-1, as (422) takes them.
constexpr std::string_view kCountries[] = {"036", "076", "250", "276", "380", "392", "724", "840"};

// An element that a GTIN (01) on the same symbol makes valid: each needs
// the GTIN or nothing, and none excludes it.
Gs1Element RandomElement(std::mt19937& random) {
  switch (Uniform(random, 0, 10)) {
    case 0: return {"240", RandomCset82(random, Uniform(random, 1, 30))};
    case 1: return {"20", RandomDigits(random, 2)};
    case 2:
      return {Uniform(random, 0, 1) ? "10" : "21", RandomCset82(random, Uniform(random, 1, 20))};
    case 3: return {Uniform(random, 0, 1) ? "17" : "11", RandomDate(random)};
    case 4: return {"310" + std::to_string(Uniform(random, 0, 5)), RandomDigits(random, 6)};
    case 5: return {"30", RandomDigits(random, Uniform(random, 1, 8))};
    case 6: return {"414", Checked(RandomDigits(random, 12))};
    case 7: return {"422", std::string(kCountries[size_t(Uniform(random, 0, 7))])};
    case 8: return {"400", RandomCset82(random, Uniform(random, 1, 30))};
    case 9: return {"91", RandomCset82(random, Uniform(random, 1, 40))};
    default:
      // A price (392n) needs a count (30) or a measure (31nn) beside the GTIN.
      return {"392" + std::to_string(Uniform(random, 0, 9)),
              RandomDigits(random, Uniform(random, 1, 15))};
  }
}

size_t DataCharacters(const Gs1Case& c) {
  size_t count = 0;
  for (size_t i = 0; i < c.elements.size(); ++i)
    count += c.elements[i].ai.size() + c.elements[i].data.size() +
             (i + 1 < c.elements.size() && !PredefinedLength(c.elements[i].ai));
  return count;
}

// Element strings as GS1 allows them: a GTIN (01) and up to three more
// elements, or an SSCC (00) with the content (02) and count (37) of a
// logistic unit or alone; no AI twice, one measure of a kind (31nn) and
// one price, a price with a count or measure.
Gs1Case RandomCase(std::mt19937& random) {
  for (;;) {
    Gs1Case c;
    if (Uniform(random, 0, 4) == 0) {
      c.elements.push_back({"00", Checked(RandomDigits(random, 17))});
      if (Uniform(random, 0, 1))
        c.elements.push_back({"02", Checked(RandomDigits(random, 13))}),
            c.elements.push_back({"37", RandomDigits(random, Uniform(random, 1, 8))});
      if (DataCharacters(c) <= 48) return c;
      continue;
    }
    c.elements.push_back({"01", Checked(RandomDigits(random, 13))});
    const int count = Uniform(random, 0, 3);
    for (int i = 0; i < count; ++i) c.elements.push_back(RandomElement(random));
    bool repeated = false, price = false, countOrMeasure = false;
    for (size_t i = 0; i < c.elements.size(); ++i) {
      const std::string& ai = c.elements[i].ai;
      price |= ai.compare(0, 3, "392") == 0;
      countOrMeasure |= ai == "30" || ai.compare(0, 3, "310") == 0;
      for (size_t j = 0; j < i; ++j) repeated |= ai.compare(0, 3, c.elements[j].ai, 0, 3) == 0;
    }
    if (!repeated && (!price || countOrMeasure) && DataCharacters(c) <= 48) return c;
  }
}

}  // namespace

std::string Gs1Case::Bracketed() const {
  std::string text;
  for (const Gs1Element& e : elements) text += "(" + e.ai + ")" + e.data;
  return text;
}

std::string Gs1Case::SquareBracketed() const {
  std::string text;
  for (const Gs1Element& e : elements) text += "[" + e.ai + "]" + e.data;
  return text;
}

std::string Gs1Case::Transmitted(bool separatorAfter235) const {
  std::string text;
  for (size_t i = 0; i < elements.size(); ++i) {
    text += elements[i].ai + elements[i].data;
    const bool separated =
        !PredefinedLength(elements[i].ai) && (separatorAfter235 || elements[i].ai != "235");
    if (i + 1 < elements.size() && separated) text += '\x1d';
  }
  return text;
}

std::vector<Gs1Case> Gs1CasesOf(std::mt19937& random, int randomCount) {
  std::vector<Gs1Case> cases = {
      {{{"01", "09501101530003"}, {"17", "150119"}}},
      {{{"01", "09501101530003"}, {"10", "AB-123"}}},
      {{{"01", "09501101530003"}, {"10", "AB-123"}, {"17", "150119"}}},
      {{{"00", "106141411234567897"}}},
      {{{"01", "09501101530003"}, {"17", "150119"}, {"10", "AB-123"}}},
      {{{"01", "09501101530003"}, {"3103", "001250"}}},
      {{{"01", "09501101530003"}, {"21", "12345"}, {"91", "ABC"}}},
      {{{"01", "09501101530003"}, {"422", "250"}, {"10", "X"}}},
      {{{"01", "09501101530003"}, {"235", "ABC"}, {"10", "X"}}},
      {{{"8006", "040123456789010102"}, {"17", "150100"}}},
      {{{"255", "4012345000009"}, {"17", "160229"}}},
      {{{"01", "09501101530003"}, {"10", "ABCDEFGHIJKLMNOPQRST"}, {"21", "ABCDEFG"}}},
      // A shipping label and a pharmacy pack.
      {{{"00", "340123450000000000"}, {"410", "4012345000016"}, {"420", "10115"}}},
      {{{"01", "04012345678901"}, {"17", "271231"}, {"10", "L2026-07"}, {"21", "SN0042"}}},
  };
  for (int i = 0; i < randomCount; ++i) cases.push_back(RandomCase(random));
  return cases;
}

}  // namespace barfont::scan
