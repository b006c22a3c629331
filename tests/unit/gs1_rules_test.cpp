// GS1's rules of element strings, through the checking API on its own: the
// rules of each part of an element's data (read with the rules between
// elements left out, so that each element stands alone) and the rules
// between elements. "" is a text GS1 allows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "encoders/gs1/gs1_ai_table.h"
#include "encoders/gs1/gs1_check.h"

namespace barfont {
namespace {

struct Case {
  const char* text;
  const char* refusal;
};

std::string Alone(const char* text) {
  Gs1Elements elements;
  return CheckGs1ElementStrings(text, elements, Gs1Associations::kNotChecked).Text();
}
std::string Together(const char* text) {
  Gs1Elements elements;
  return CheckGs1ElementStrings(text, elements).Text();
}

void ExpectAlone(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Alone(c.text), c.refusal) << c.text;
}

TEST(Gs1Rules, DatesTimesAndTheirOptionalParts) {
  ExpectAlone({
      {"(11)150100", ""},  // day 00: the month alone
      {"(17)000229", ""},  // 2000 was a leap year
      {"(4324)2301000930", ""},
      {"(4325)2301312359", ""},
      {"(4324)2301010960",
       "AI (4324) holds 2301010960, not a date and time YYMMDDHHMM: minute 60 does not exist"},
      {"(4325)2313011200",
       "AI (4325) holds 2313011200, not a date and time YYMMDDHHMM: month 13 does not exist"},
      {"(4326)230100",
       "AI (4326) holds 230100, not a date YYMMDD: day 00 (a month without its day) is not "
       "allowed here"},
      {"(7011)230101", ""},
      {"(7011)2301011230", ""},
      {"(7011)810915376", "AI (7011) needs 6 or 10 digits, got 9"},
      {"(7011)2301012599",
       "AI (7011) holds 2301012599, not a date and time YYMMDDHHMM: hour 25 does not exist"},
      {"(8008)23010112", ""},
      {"(8008)2301011230", ""},
      {"(8008)230101123045", ""},
      {"(8008)230101123", "AI (8008) needs 8, 10 or 12 digits, got 9"},
      {"(8008)23010124",
       "AI (8008) holds 23010124, not a date and hour YYMMDDHH: hour 24 does not exist"},
      {"(8008)2301011260",
       "AI (8008) holds 2301011260, not a date and time YYMMDDHHMM: minute 60 does not exist"},
      {"(8008)230101123060",
       "AI (8008) holds 230101123060, not a date and time YYMMDDHHMMSS: second 60 does not exist"},
      {"(7007)150101150131", ""},
      {"(7007)150101150132",
       "AI (7007) holds 150132, not a date YYMMDD: day 32 is not in that month"},
      {"(7250)20000229", ""},
      {"(7250)19000229",
       "AI (7250) holds 19000229, not a date YYYYMMDD: day 29 is not in that month"},
      {"(7250)20240100",
       "AI (7250) holds 20240100, not a date YYYYMMDD: day 00 (a month without its day) is not "
       "allowed here"},
      {"(7251)202402291230", ""},
      {"(7251)202402292400",
       "AI (7251) holds 202402292400, not a date and time YYYYMMDDHHMM: hour 24 does not exist"},
  });
}

// (8001): width, length, diameter, winding direction, splices.
TEST(Gs1Rules, NonZeroAndValueLists) {
  ExpectAlone({
      {"(8001)01230456707890", ""},
      {"(8001)00000456707890", "AI (8001): width 0000 is zero, which is not allowed"},
      {"(8001)01230000007890",
       "AI (8001): length 00000 at character 5 is zero, which is not allowed"},
      {"(8001)01230456700090",
       "AI (8001): diameter 000 at character 10 is zero, which is not allowed"},
      {"(8001)01230456707830", "AI (8001): winding direction 3 at character 13 is not 0, 1 or 9"},
      {"(8001)01230456707810", ""},
      {"(4321)0", ""},
      {"(4322)1", ""},
      {"(4323)2", "AI (4323): 2 is not 0 (no) or 1 (yes)"},
      {"(7252)9", ""},
      {"(7252)3", "AI (7252): 3 is not an ISO 5218 sex code (0, 1, 2 or 9)"},
      {"(7241)01", ""},
      {"(7241)10", ""},
      {"(7241)80", ""},
      {"(7241)99", ""},
      {"(7241)00", "AI (7241): 00 is not an AIDC media type (01 to 10, 80 to 99)"},
      {"(7241)11", "AI (7241): 11 is not an AIDC media type (01 to 10, 80 to 99)"},
      {"(7041)1A", ""},
      {"(7041)BX", ""},
      {"(7041)200", ""},
      {"(7041)ZZZ", "AI (7041): ZZZ is not a PackageTypeCode"},
      {"(7040)1AB-", ""},
      {"(7040)1ABz", ""},
      {"(7040)1AB%", "AI (7040): importer index '%' is not one of - 0-9 A-Z _ a-z"},
      {"(8011)123", ""},
      {"(8011)0123", "AI (8011): 0123 starts with a 0, which is not allowed"},
      {"(8003)04012345000009", ""},
      {"(8003)04012345000009AB-1", ""},
      {"(8003)14012345000009", "AI (8003): first digit 1 is not 0"},
      {"(7258)1/2", ""},
      {"(7258)2/2", ""},
      {"(7258)3/2", "AI (7258): 3/2 has its position after the end of its sequence"},
      {"(7258)0/2", "AI (7258): 0/2 has a number with a leading zero"},
      {"(7258)1/0", "AI (7258): 1/0 has a number with a leading zero"},
      {"(7258)12/", "AI (7258): 12/ is not a position in a sequence such as 1/2"},
      {"(4330)001234-", ""},
      {"(4330)001234", ""},
      {"(4330)001234+", "AI (4330): character 7, '+', is not a minus sign"},
  });
}

// (8006) and (8026): a GTIN, then piece and total.
TEST(Gs1Rules, PieceOfTotal) {
  ExpectAlone({
      {"(8006)040123456789010102", ""},
      {"(8006)040123456789010202", ""},
      {"(8006)040123456789012102", "AI (8006): piece 21 is more than the total 02"},
      {"(8006)040123456789010002", "AI (8006): piece 00 is zero"},
      {"(8006)040123456789010100", "AI (8006): the total 00 is zero"},
      {"(8026)040123456789010399", ""},
      {"(8026)040123456789019998", "AI (8026): piece 99 is more than the total 98"},
  });
}

TEST(Gs1Rules, CompanyPrefixAndCheckCharacters) {
  ExpectAlone({
      {"(401)1234ABC", ""},
      {"(401)123ABC",
       "AI (401) must start with a GS1 Company Prefix (4 digits or more): character 4, 'A', is "
       "not a digit"},
      {"(7023)A1234",
       "AI (7023) must start with a GS1 Company Prefix (4 digits or more): character 1, 'A', is "
       "not a digit"},
      {"(8004)123",
       "AI (8004) must start with a GS1 Company Prefix (4 digits or more): it has 3 characters"},
      {"(8004)12345", ""},
      {"(8010)1234#-/", ""},
      {"(8010)12C4",
       "AI (8010) must start with a GS1 Company Prefix (4 digits or more): character 3, 'C', is "
       "not a digit"},
      // The global model number of the General Specifications.
      {"(8013)1987654Ad4X4bL5ttr2310c2K", ""},
      {"(8013)1987654Ad4X4bL5ttr2310c2L",
       "AI (8013): the check characters are 2K, the text has 2L"},
      {"(8013)1", "AI (8013) needs room for its two check characters, got 1 character"},
      {"(8014)1987654Ad4X4bL5ttr2310c2K", ""},
      {"(8014)109999822", "AI (8014) holds digits only; it needs a character that is no digit"},
      {"(01)09501101530003", ""},
      {"(255)40123450000091234", ""},
      {"(8017)040123450000000017", "AI (8017): the check digit is 6, the text has 7"},
  });
}

TEST(Gs1Rules, CountryAndCurrencyCodes) {
  ExpectAlone({
      {"(422)250", ""},
      {"(422)999", "AI (422): country code 999 is not an ISO 3166 numeric code"},
      {"(426)000", "AI (426): country code 000 is not an ISO 3166 numeric code"},
      {"(423)250276380", ""},
      {"(423)2502", "AI (423) needs 3, 6, 9, 12 or 15 digits, got 4"},
      {"(425)250999", "AI (425): country code 999 at character 4 is not an ISO 3166 numeric code"},
      {"(424)276", ""},
      {"(421)276D-10115", ""},
      {"(421)277D-10115", "AI (421): country code 277 is not an ISO 3166 numeric code"},
      {"(4307)DE", ""},
      {"(4317)XX", "AI (4317): country code XX is not an ISO 3166 alpha-2 code"},
      {"(4307)de", "AI (4307): country code de is not an ISO 3166 alpha-2 code"},
      {"(7030)250AB-12", ""},
      {"(7039)999AB-12", ""},
      {"(7031)000AB", "AI (7031): country code 000 is neither an ISO 3166 numeric code nor 999"},
      {"(3910)9781250", ""},
      {"(3933)8401250", ""},
      {"(3911)0001250", "AI (3911): currency code 000 is not an ISO 4217 numeric code"},
      {"(3911)191125",
       "AI (3911): currency code 191 is not an ISO 4217 numeric code"},  // HRK, gone
  });
}

TEST(Gs1Rules, Iban) {
  ExpectAlone({
      {"(8007)DE89370400440532013000", ""},
      {"(8007)GB82WEST12345698765432", ""},
      {"(8007)DE89370400440532013001",
       "AI (8007): the IBAN's check digits 89 do not match its characters (mod 97)"},
      {"(8007)XX89370400440532013000",
       "AI (8007): the IBAN's country code XX is not an ISO 3166 alpha-2 code"},
      {"(8007)de89370400440532013000",
       "AI (8007): the IBAN's country code de is not an ISO 3166 alpha-2 code"},
      {"(8007)DE8937040", "AI (8007): an IBAN takes 11 to 34 characters, got 9"},
      {"(8007)DE89370400440532013a00", "AI (8007): character 20, 'a', is not in an IBAN (0-9 A-Z)"},
  });
}

TEST(Gs1Rules, PercentEncodingCoordinatesAndBase64) {
  ExpectAlone({
      {"(4300)ABC%20DEF", ""},
      {"(4302)%2f%2F", ""},
      {"(4300)A%2",
       "AI (4300): character 2, '%', starts no percent-encoding (% and two hex digits)"},
      {"(4301)A%G0B",
       "AI (4301): character 2, '%', starts no percent-encoding (% and two hex digits)"},
      {"(4320)100%",
       "AI (4320): character 4, '%', starts no percent-encoding (% and two hex digits)"},
      {"(7253)M%C3%BCller", ""},
      {"(4309)18000000003600000000", ""},
      {"(4309)18000000013600000000",
       "AI (4309): latitude 1800000001 is more than 1800000000 (90 degrees north)"},
      {"(4309)00000000003600000001",
       "AI (4309): longitude 3600000001 at character 11 is more than 3600000000 (180 degrees "
       "east)"},
      {"(8030)AZaz09-_", ""},
      {"(8030)AB=", ""},
      {"(8030)A==", ""},
      {"(8030)AB==",
       "AI (8030): 2 '=' of padding, but at most 2 may make the length a multiple of 3"},
      {"(8030)A=B", "AI (8030): character 2, '=', is padding but not at the end"},
      {"(8030)AB+C",
       "AI (8030): character 3, '+', is outside base64url (- 0-9 A-Z _ a-z, = at the end)"},
  });
}

// (8110): Company Prefix (its length indicator first), offer code, save
// value, first purchase requirement, its code and family, then optional
// fields 1, 2, 3 (expiration date), 4 (start date), 5, 6, 9 in turn.
// (8112): format, funder, offer code, serial number.
TEST(Gs1Rules, CouponCodes) {
  ExpectAlone({
      {"(8110)106141416543213500110000310123196000", ""},
      {"(8110)1061414165432135001100003101231411010196000",
       "AI (8110): the coupon's start date 110101 is after its expiration date 101231"},
      {"(8110)10614141654321350011000031012314101201", ""},
      {"(8110)1061414165432135001100003111323",
       "AI (8110): the coupon's expiration date 111323 is no date YYMMDD"},
      {"(8110)70614141654321",
       "AI (8110): Company Prefix length indicator 7 at character 1 is not 0 to 6"},
      {"(8110)10614141", "AI (8110): the coupon code ends inside its offer code"},
      {"(8110)1061414165432135001100007",
       "AI (8110): character 25, 7, starts no optional field of a coupon code (1, 2, 3, 4, 5, 6 "
       "or 9 in turn)"},
      {"(8110)10614141654321350011500",
       "AI (8110): first purchase requirement code 5 at character 21 is not 0 to 4 or 9"},
      {"(8110)1061414165432135001100009030",
       "AI (8110): save value applies to item 3 at character 27 is not 0 to 2"},
      {"(8112)006141411234560789012", ""},
      {"(8112)206141411234560789012", "AI (8112): format code 2 at character 1 is not 0 or 1"},
      {"(8112)0061414112345607890121",
       "AI (8112): the coupon code goes on after its serial number, at character 22"},
      {"(8112)0061414112345607890", "AI (8112): the coupon code ends inside its serial number"},
  });
}

// The AIs the table knows since the earlier releases, each in a text GS1
// allows, and the families' last digits.
TEST(Gs1Rules, KnowsTheAisOfTheRelease) {
  EXPECT_EQ(gs1::kDictionaryRelease, "2026-01-27");
  ExpectAlone({
      {"(03)09501101530003", ""},
      {"(7041)1A", ""},
      {"(717)ABC", ""},
      {"(7250)19991231", ""},
      {"(7255)JR", ""},
      {"(7256)ANNA%20LEE", ""},
      {"(7257)MAIN%20ST", ""},
      {"(7259)ANNA", ""},
      {"(8014)1987654Ad4X4bL5ttr2310c2K", ""},
      {"(8030)AZaz", ""},
      {"(8040)123456789012345", ""},
      {"(8041)123456789012345", ""},
      {"(8042)12345678901234567890123456789012", ""},
      {"(8043)12345678901234567812", ""},
      {"(3955)000123", ""},
      {"(3956)000123", "unknown AI (3956)"},
      {"(3943)0025", ""},
      {"(3944)0025", "unknown AI (3944)"},
      {"(7039)250X", ""},
      {"(7239)DEX", ""},
      {"(99)X", ""},
      {"(9)X", "(9) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(14)150101", "unknown AI (14)"},
  });
}

TEST(Gs1Rules, ElementsTogether) {
  const std::vector<Case> cases = {
      {"(10)ABC", "AI (10) needs one of (01), (02), (03), (8006), (8026)"},
      {"(01)09501101530003(10)ABC", ""},
      {"(22)ABC", "AI (22) needs (01)"},
      {"(01)09501101530003(02)09501101530003", "AI (01) and AI (02) cannot stand together"},
      {"(01)09501101530003(3100)000123(3103)000123",
       "AI (3100) and AI (3103) cannot stand together"},
      {"(8006)040123456789010102(01)09501101530003", "AI (8006) and AI (01) cannot stand together"},
      {"(00)106141411234567897(4330)001234(4331)001234",
       "AI (4330) and AI (4331) cannot stand together"},
      {"(255)4012345000009(01)09501101530003", "AI (255) and AI (01) cannot stand together"},
      // The same AI with the same data, as when it comes from two carriers.
      {"(01)09501101530003(3103)000123(3103)000123", ""},
      {"(01)09501101530003(21)1(21)2", "AI (21) appears twice, with different data"},
      {"(00)106141411234567897(02)09501101530003(37)5", ""},
      {"(02)09501101530003(37)5", "AI (37) needs (00)"},
      {"(00)106141411234567897(02)09501101530003", "AI (02) needs (37)"},
      {"(00)106141411234567897(37)5", "AI (37) needs one of (02), (8026)"},
      {"(01)09501101530003(3920)123",
       "AI (3920) needs one of (30), (31nn), (32nn), (35nn), (36nn)"},
      {"(3920)123(30)5", "AI (3920) needs (01)"},
      {"(01)09501101530003(30)5(3920)123", ""},
      {"(01)09501101530003(3103)000500(3922)123", ""},
      {"(01)09501101530003(250)X", "AI (250) needs (21)"},
      {"(01)09501101530003(21)1(250)X", ""},
      {"(01)09501101530003(7004)12", "AI (7004) needs (01) and (10)"},
      {"(01)09501101530003(10)A(7004)12", ""},
      {"(8030)ABC",
       "AI (8030) needs one of (00), (01) with (21), (253), (255), (8003), (8004), (8006) with "
       "(21), (8010) with (8011), (8017), (8018)"},
      {"(8010)1234(8011)5(8030)ABC", ""},
      {"(01)09501101530003(21)1(8040)123456789012345(8041)123456789012345", ""},
      {"(01)09501101530003(8041)123456789012345", "AI (8041) needs (01) and (21) and (8040)"},
      {"(8007)DE89370400440532013000", "AI (8007) needs (415)"},
      {"(8020)1(415)4012345000016(8007)DE89370400440532013000", ""},
      {"(427)AB(01)09501101530003", "AI (427) needs (422)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Together(c.text), c.refusal) << c.text;
}

// Elements handed over one by one, as a reader of another form does: the
// same rules, the same refusals; and with the associations left out, the
// element rules alone.
TEST(Gs1Rules, CheckingElementsOfAnotherForm) {
  const auto element = [](const char* digits, const char* value) {
    return Gs1Element{FindGs1Ai(digits), digits, value};
  };
  const Gs1Element batchAlone[] = {element("10", "AB1")};
  EXPECT_STREQ(Gs1Check(batchAlone).Text(),
               "AI (10) needs one of (01), (02), (03), (8006), (8026)");
  EXPECT_STREQ(Gs1Check(batchAlone, Gs1Associations::kNotChecked).Text(), "");
  const Gs1Element product[] = {element("01", "09501101530003"), element("10", "AB1"),
                                element("17", "150132")};
  EXPECT_STREQ(Gs1Check(product).Text(),
               "AI (17) holds 150132, not a date YYMMDD: day 32 is not in that month");
  const Gs1Element twice[] = {element("01", "09501101530003"), element("01", "09501101530010")};
  EXPECT_STREQ(Gs1Check(twice).Text(), "AI (01) appears twice, with different data");
  EXPECT_STREQ(Gs1Check({}).Text(), "no AI: there are no elements");
  EXPECT_EQ(FindGs1Ai("3106"), nullptr);
  EXPECT_EQ(FindGs1Ai("3105"), FindGs1Ai("3100"));
}

}  // namespace
}  // namespace barfont
