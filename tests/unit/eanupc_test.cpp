#include "encoders/eanupc/eanupc.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "barfont/addin.h"
#include "encoders/eanupc/add_on.h"
#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace barfont {
namespace {

struct Case {
  std::string input, expected;
};

std::string Filtered(const std::string& input) {
  char digits[kWorkStringBytes];
  const size_t count = EanFilterDigits(input.c_str(), digits);
  EXPECT_EQ(count, std::strlen(digits)) << input;
  return digits;
}

TEST(EanFilterDigits, KeepsOnlyTheDigitsInOrder) {
  const Case cases[] = {
      {"  12-34 ab5 ", "12345"},
      {"abc", ""},
      {"- -", ""},
      {"", ""},
      {"\t1\t2\x01"
       "3\xB9\xFF"
       "4/5:6",
       "123456"},  // ";" and ":" border the digits
      {std::string(400, ' '), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Filtered(c.input), c.expected) << c.input;
}

TEST(EanFilterDigits, ScansOnlyTheFirst255CharactersAfterTheLeadingSpaces) {
  const std::string digits300(300, '7');
  EXPECT_EQ(Filtered(digits300), std::string(255, '7'));
  EXPECT_EQ(Filtered(std::string(100, ' ') + digits300), std::string(255, '7'));
  EXPECT_EQ(Filtered(std::string(250, 'x') + "1234567"), "12345");
  EXPECT_EQ(Filtered(std::string(254, '1') + "     2"), std::string(254, '1'));
}

TEST(Gs1CheckDigit, WeighsThreeAndOneFromTheRight) {
  const struct {
    const char* digits;
    int check;
  } cases[] = {
      {"123456789012", 8}, {"000000000000", 0}, {"1234567", 0}, {"", 0},  {"12345678901", 2},
      {"5512345", 7},      {"9999999", 5},      {"1", 7},       {"7", 9}, {"10", 9},
      {"01", 7},  // the rightmost digit weighs 3
  };
  for (const auto& c : cases) EXPECT_EQ(Gs1CheckDigit(c.digits), c.check) << c.digits;
  EXPECT_TRUE(HasGs1CheckDigit("1234567890128"));
  EXPECT_FALSE(HasGs1CheckDigit("1234567890121"));
  EXPECT_FALSE(HasGs1CheckDigit(""));
}

std::string Column(const std::function<char(int)>& fontByte) {
  std::string column;
  for (int value = 0; value < 10; ++value) column += fontByte(value);
  return column;
}

TEST(EanFontBytes, EveryColumnOfTheFont) {
  EXPECT_EQ(Column([](int v) { return EanSetFontByte(v, 'A'); }), "0123456789");
  EXPECT_EQ(Column([](int v) { return EanSetFontByte(v, 'B'); }), "ABCDEFGHIJ");
  EXPECT_EQ(Column([](int v) { return EanSetFontByte(v, 'C'); }), "KLMNOPQRST");
  EXPECT_EQ(Column(EanReadableFontByte), "UVWXYuvwxy");  // "Y" is followed by "u"
  EXPECT_EQ(Column(UpcFirstDigitFontByte), "abcdefghij");
  EXPECT_EQ(Column(UpcCheckDigitFontByte), "klmnopqrst");
  EXPECT_EQ(Column([](int v) { return EanAddOnFontByte(v, 'A'); }), "\"#$%&,./:;");
  EXPECT_EQ(Column([](int v) { return EanAddOnFontByte(v, 'B'); }), "z=?@[\\]_{}");
}

TEST(EanFontBytes, LookupsOutsideTheTablesGiveNul) {
  for (int value : {-1, 10, 48}) {
    EXPECT_EQ(EanReadableFontByte(value), '\0');
    EXPECT_EQ(UpcFirstDigitFontByte(value), '\0');
    EXPECT_EQ(UpcCheckDigitFontByte(value), '\0');
    EXPECT_EQ(EanAddOnFontByte(value, 'A'), '\0');
    EXPECT_EQ(EanSetFontByte(value, 'A'), '\0');
  }
  EXPECT_EQ(EanAddOnFontByte(1, 'C'), '\0');
  EXPECT_EQ(EanSetFontByte(1, 'D'), '\0');
}

// The add-on text of `digits`, written into a buffer of its own.
std::string AddOn(std::string_view digits, bool leadingSpace) {
  char text[16];
  return {text, EanWriteAddOn(digits, leadingSpace, text)};
}

TEST(EanWriteAddOn, FiveDigitsInEveryParityRow) {
  const Case cases[] = {
      {"32445", "+@!?!&!&!,"},    // p 0: BBAAA
      {"32374", "+@!$!@!/!&"},    // p 1: BABAA
      {"94836", "+}!&!:!@!."},    // p 2: BAABA
      {"90507", "+}!\"!,!\"!_"},  // p 3: BAAAB
      {"36373", "+%!]!@!/!%"},    // p 4: ABBAA
      {"41817", "+&!#!{!=!/"},    // p 5: AABBA
      {"12739", "+#!$!/!@!}"},    // p 6: AAABB
      {"21219", "+$!=!$!=!;"},    // p 7: ABABA
      {"69034", "+.!}!\"!%!["},   // p 8: ABAAB
      {"51234", "+,!#!?!%!["},    // p 9: AABAB, S = 3 * 11 + 9 * 4 = 69
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddOn(c.input, false), c.expected) << c.input;
    EXPECT_EQ(AddOn(c.input, true), " " + c.expected) << c.input;
  }
}

TEST(EanWriteAddOn, TwoDigitsInEveryParityRow) {
  const Case cases[] = {
      {"00", "+\"!\""},  // 0: AA
      {"12", "+#!$"},    // 0: AA
      {"01", "+\"!="},   // 1: AB
      {"45", "+&!\\"},   // 1: AB
      {"02", "+z!$"},    // 2: BA
      {"86", "+{!."},    // 2: BA
      {"03", "+z!@"},    // 3: BB
      {"99", "+}!}"},    // 3: BB
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddOn(c.input, false), c.expected) << c.input;
    EXPECT_EQ(AddOn(c.input, true), " " + c.expected) << c.input;
  }
}

TEST(EanWriteAddOn, OtherDigitStringsGiveTheEmptyText) {
  for (const char* digits : {"", "1", "123", "1234", "123456", "1a", "1234x"})
    EXPECT_EQ(AddOn(digits, true), "") << digits;
}

// The FontString of a legacy writer, into a buffer of the host's size.
std::string Written(const char* (*write)(const char*, char*), const std::string& input) {
  WorkString fontString;
  return write(input.c_str(), fontString);
}
std::string Ean13(const std::string& input) { return Written(WriteEAN13, input); }
std::string UpcA(const std::string& input) { return Written(WriteUPCA, input); }

// The same digits, one more each row: 0 to 19 of them.
constexpr char kDigitStream[] = "1234567890123456789";

TEST(WriteEAN13, EveryDigitCountFromNoneToNineteen) {
  const char* expected[] = {
      "",      // no leading digit
      "V(7 ",  // body: the check digit alone
      "V(23 ",
      "V(23G ",
      "V(23E8 ",
      "V(23E5H ",
      "V(23E5GF* ",  // the centre guard after a sixth body digit
      "V(23E5GH*K ",
      "V(23E5GH*SO ",
      "V(23E5GH*STP ",
      "V(23E5GH*STKP ",
      "V(23E5GH*STKLM ",
      "V(23E5GH*STKLMS( ",              // 12: complete
      "V(23E5GH*STKLMS( ",              // 13: a wrong typed check digit, dropped
      "V(23E5GH*STKLMS( +@!& ",         // 14: add-on 34
      "V(23E5GH*STKLMS( +&!\\ ",        // 15: add-on 45, the 13th dropped
      "V(23E5GH*STKLMS( ",              // 16: no add-on
      "V(23E5GH*STKLMS( +%!&!\\!]!/ ",  // 17: add-on 34567
      "V(23E5GH*STKLMS( +[!,!.!_!: ",   // 18: add-on 45678, the 13th dropped
      "V(23E5GH*STKLMS( ",              // 19: no add-on
  };
  static_assert(std::size(expected) == sizeof kDigitStream);
  for (size_t n = 0; n < std::size(expected); ++n) {
    const std::string input(kDigitStream, n);
    EXPECT_EQ(Ean13(input), expected[n]) << n << " digits";
  }
}

TEST(WriteEAN13, SeparatorsTypedCheckDigitsAndAddOns) {
  const Case cases[] = {
      {"1234567890128", "V(23E5GH*STKLMS( "},
      {"1-234567-89012-8", "V(23E5GH*STKLMS( "},
      {"1234567890121", "V(23E5GH*STKLMS( "},  // wrong check digit: 8 is computed
      {"123456789012 12", "V(23E5GH*STKLMS( +#!$ "},
      {"1234567890128 12", "V(23E5GH*STKLMS( +#!$ "},
      {"12345678901212", "V(23E5GH*STKLMS( +#!$ "},
      {"123456789012-51234", "V(23E5GH*STKLMS( +,!#!?!%![ "},
      {"1234567890128 51234", "V(23E5GH*STKLMS( +,!#!?!%![ "},
      {"12345678901251234", "V(23E5GH*STKLMS( +,!#!?!%![ "},
      {"1234567890128999", "V(23E5GH*STKLMS( "},
      {"abc", ""},
      {"   ", ""},
      {"1234567890128" + std::string(387, 'x'), "V(23E5GH*STKLMS( "},
      {std::string(243, 'a') + "123456789012", "V(23E5GH*STKLMS( "},
      {std::string(244, 'a') + "123456789012", "V(23E5GH*STKLM "},  // the 256th is not read
  };
  for (const Case& c : cases) EXPECT_EQ(Ean13(c.input), c.expected) << c.input;
}

TEST(WriteEAN13, TheLeadingDigitPicksTheLeftHalfSets) {
  const char* expected[] = {
      "U(123456*RSTKLM( ", "V(12D4FG*RSTKLL( ", "W(12DE5G*RSTKLK( ", "X(12DEF6*RSTKLT( ",
      "Y(1C34FG*RSTKLS( ", "u(1CD45G*RSTKLR( ", "v(1CDE56*RSTKLQ( ", "w(1C3E5G*RSTKLP( ",
      "x(1C3EF6*RSTKLO( ", "y(1CD4F6*RSTKLN( ",
  };
  for (int leading = 0; leading < 10; ++leading) {
    const std::string input = std::to_string(leading) + "12345678901";
    EXPECT_EQ(Ean13(input), expected[leading]) << input;
  }
}

TEST(WriteUPCA, EveryDigitCountFromNoneToNineteen) {
  const char* expected[] = {
      "U(a ",  // body: the check digit 0 alone
      "V(b7 ",
      "V(b23 ",
      "V(b236 ",
      "V(b2348 ",
      "V(b23457* ",  // the check digit drawn at position 6
      "V(b23456*P ",
      "V(b23456*RK ",
      "V(b23456*RSO ",
      "V(b23456*RSTP ",
      "V(b23456*RSTKP ",                // position 11 is still set C
      "V(b23456*RSTKLm(W ",             // 11: complete
      "V(b23456*RSTKLm(W ",             // 12: a wrong typed check digit, dropped
      "V(b23456*RSTKLm(W+?!@ ",         // 13: add-on 23
      "V(b23456*RSTKLm(W+@!& ",         // 14: add-on 34, the 12th dropped
      "V(b23456*RSTKLm(W ",             // 15: no add-on
      "V(b23456*RSTKLm(W+$!@!&!,!] ",   // 16: add-on 23456
      "V(b23456*RSTKLm(W+%!&!\\!]!/ ",  // 17: add-on 34567, the 12th dropped
      "V(b23456*RSTKLm(W ",             // 18: no add-on
      "V(b23456*RSTKLm(W ",             // 19: no add-on
  };
  static_assert(std::size(expected) == sizeof kDigitStream);
  for (size_t n = 0; n < std::size(expected); ++n) {
    const std::string input(kDigitStream, n);
    EXPECT_EQ(UpcA(input), expected[n]) << n << " digits";
  }
}

TEST(WriteUPCA, SeparatorsTypedCheckDigitsAndAddOns) {
  const Case cases[] = {
      {"1-23456-78901-2", "V(b23456*RSTKLm(W "},
      {"123456789015", "V(b23456*RSTKLm(W "},  // wrong check digit: 2 is computed
      {"12345678901 12", "V(b23456*RSTKLm(W+#!$ "},
      {"123456789012 12", "V(b23456*RSTKLm(W+#!$ "},
      {"12345678901-51234", "V(b23456*RSTKLm(W+,!#!?!%![ "},
      {"123456789012 51234", "V(b23456*RSTKLm(W+,!#!?!%![ "},
      {"51234567890", "u(f12345*QRSTKk(U "},
      {"abc", "U(a "},
      {"  ", "U(a "},
      {"123456789012" + std::string(388, '-'), "V(b23456*RSTKLm(W "},
  };
  for (const Case& c : cases) EXPECT_EQ(UpcA(c.input), c.expected) << c.input;
}

// What `call` writes to the process's standard output (descriptor 1) and
// flushes: whatever it leaves in the stdio buffer is not seen.
std::string CapturedStandardOutput(const std::function<void()>& call) {
  int pipeEnds[2];
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  if (saved < 0 || pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "cannot capture standard output";
    return "";
  }
  dup2(pipeEnds[1], STDOUT_FILENO);
  close(pipeEnds[1]);
  call();
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, size_t(n));
  close(pipeEnds[0]);
  return text;
}

constexpr char kRefusal[] =
    "Cannot process; you MUST enter a 7 digit NUMBER for this type of barcode. Do not use any "
    "spaces or dashes.";

TEST(WriteEAN8, SevenDigitsAreEncodedAndPrintNothing) {
  const Case cases[] = {
      {"1234567", "(1234*PQRK( "},         {"123-4567", "(1234*PQRK( "},
      {" 1 2 3 4 5 6 7 ", "(1234*PQRK( "}, {"5512345", "(5512*NOPR( "},
      {"9999999", "(9999*TTTP( "},         {"0000000", "(0000*KKKK( "},
      {"1234565", "(1234*PQPQ( "},         {std::string(248, '-') + "1234567", "(1234*PQRK( "},
  };
  for (const Case& c : cases) {
    std::string fontString;
    EXPECT_EQ(CapturedStandardOutput([&] { fontString = Written(WriteEAN8, c.input); }), "");
    EXPECT_EQ(fontString, c.expected) << c.input;
  }
}

// The writer prints nothing; the entry point prints the refusal once.
TEST(WriteEAN8, OtherDigitCountsGiveTheEmptyTextAndSoEAN8PrintsTheRefusalOnce) {
  const std::string inputs[] = {
      "123456",
      "12345670",
      "abc",
      "   ",
      "12-34-56",
      std::string(249, '-') + "1234567",  // the seventh digit is the 256th character
      std::string(400, '5'),
  };
  for (const std::string& input : inputs) {
    std::string fontString = "unset";
    EXPECT_EQ(CapturedStandardOutput([&] { fontString = Written(WriteEAN8, input); }), "") << input;
    EXPECT_EQ(fontString, "") << input;
    char result[BARFONT_BUFFER_SIZE];
    const std::string cell = input.substr(0, kWorkStringMaxLength);
    EXPECT_EQ(CapturedStandardOutput([&] { soEAN8(result, cell.c_str()); }), kRefusal) << input;
    EXPECT_STREQ(result, "") << input;
  }
}

TEST(SoEAN8, RefusalGoesToStandardOutputAndTheResultIsEmptied) {
  char result[BARFONT_BUFFER_SIZE];
  std::memset(result, 'Z', sizeof result);
  EXPECT_EQ(CapturedStandardOutput([&] { soEAN8(result, "12345670"); }), kRefusal);
  EXPECT_EQ(result[0], '\0');
  EXPECT_EQ(result[1], 'Z');

  EXPECT_EQ(CapturedStandardOutput([&] { soEAN8(result, "5512345"); }), "");
  EXPECT_STREQ(result, "(5512*NOPR( ");

  // The empty input never reaches the encoder.
  std::memset(result, 'Z', sizeof result);
  EXPECT_EQ(CapturedStandardOutput([&] { soEAN8(result, ""); }), "");
  EXPECT_EQ(result[0], '\0');
}

// Which digit counts the symbols carry whole: the rows of the encoders'
// tables above that draw a part or drop digits are the ones refused; a typed
// check digit that the data do not give is replaced, not refused.
TEST(EanUpcShortfall, EveryDigitCountFromNoneToNineteen) {
  const std::string none, noDigit = "the text holds no digit", part = "it takes ",
                          more = "the text holds ";
  const std::string ean13[] = {noDigit, part, part, part, part, part, part, part, part, part,
                               part,    part, none, none, none, none, more, none, none, more};
  const std::string upca[] = {noDigit, part, part, part, part, part, part, part, part, part,
                              part,    none, none, none, none, more, none, none, more, more};
  static_assert(std::size(ean13) == sizeof kDigitStream && std::size(upca) == sizeof kDigitStream);
  for (size_t n = 0; n < sizeof kDigitStream; ++n) {
    const std::string input(kDigitStream, n);
    const auto startsAs = [](const Refusal& reason, const std::string& start) {
      return reason.Empty() ? start.empty() : !start.empty() && reason.View().starts_with(start);
    };
    EXPECT_TRUE(startsAs(EAN13Shortfall(input.c_str()), ean13[n])) << n << " digits";
    EXPECT_TRUE(startsAs(UPCAShortfall(input.c_str()), upca[n])) << n << " digits";
  }
  EXPECT_TRUE(EAN13Shortfall(" 400-6381-33393-1 12").Empty());
  EXPECT_TRUE(EAN13Shortfall("400638133393 2").Empty());
  EXPECT_TRUE(UPCAShortfall("036000291453").Empty());
  EXPECT_STREQ(UPCAShortfall("0 36000 2914").Text(),
               "it takes 11 digits (12 with the check digit), the text holds 10: a part of a "
               "barcode, which no scanner reads");
  EXPECT_TRUE(EAN8Shortfall("5512345").Empty());
  EXPECT_STREQ(EAN8Shortfall("55123450").Text(), "it takes exactly 7 digits, the text holds 8");
  EXPECT_STREQ(EAN8Shortfall("").Text(), "the text holds no digit");
}

TEST(EanUpcEncoders, NothingCarriesOverFromTheCallBefore) {
  Ean13("1234567890128 51234");
  EXPECT_EQ(Ean13("123"), "V(23G ");
  UpcA("12345678901 51234");
  EXPECT_EQ(UpcA("1"), "V(b7 ");
  EXPECT_EQ(Ean13("abc"), "");
}

}  // namespace
}  // namespace barfont
