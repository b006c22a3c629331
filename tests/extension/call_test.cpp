// The extension's functions against the legacy entry points they must match,
// character for character, and the texts the legacy host cannot pass.
#include <gtest/gtest.h>
#include <unistd.h>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/uno/Sequence.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "barfont/addin.h"
#include "encoders/gs1/gs1_128.h"
#include "extension/call.h"
#include "tests/extension/legacy.h"

namespace barfont::extension {
namespace {

// Where the extension gives a FontString it is the legacy one, but for the
// closing space; where the legacy entry point gives none, it gives an error.
// It refuses more than the legacy entry points (the table below says what),
// so a refusal of a text the legacy encodes is no fault here.
TEST(ExtensionCall, EqualsTheLegacyEntryPointOnRandomTexts) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> length(1, 255);
  // Digits, separators and spaces make most symbologies encode; any byte
  // makes the rest meet what they drop.
  const std::string likely = "0123456789 -./ABCabc";
  const StdoutToDevNull quiet;  // the legacy EAN8's refusal messages
  for (const FunctionRow& function : kFunctions) {
    if (!function.InLegacyCatalogue()) continue;
    for (int round = 0; round < 2000; ++round) {
      std::string input(static_cast<size_t>(length(random)), ' ');
      for (char& c : input) {
        const unsigned pick = random() % 512;
        c = pick < 256 ? likely[pick % likely.size()] : static_cast<char>(1 + pick % 255);
      }
      const std::string legacy = LegacyFontString(function.hostName, input);
      const rtl::OUString data = Latin1(input);
      if (legacy.empty()) {
        EXPECT_THROW(Call(function, data), css::lang::IllegalArgumentException)
            << function.hostName << " of " << Hex(input);
        continue;
      }
      try {
        EXPECT_EQ(Call(function, data), InCell(legacy))
            << function.hostName << " of " << Hex(input);
      } catch (const css::lang::IllegalArgumentException&) {
      }
    }
  }
}

// What the extension gives for the texts whose legacy FontString no scanner
// reads as the text: an error value that says why. The FontStrings it does
// give close with a no-break space, which no file format trims.
TEST(ExtensionCall, NoCutPartialOrDatalessBarcode) {
  const std::string twenty = "12345678901234567890";
  const struct {
    const char* function;
    std::string data;
    const char* fontString;  // nullptr where refused
    const char* message;     // the refusal's
  } cases[] = {
      {"EAN13", twenty, nullptr,
       "EAN13: the text holds 20 digits, more than the 12, the check digit and an add-on of 2 or "
       "5 that the barcode carries"},
      {"EAN13", twenty.substr(0, 16), nullptr,
       "EAN13: the text holds 16 digits, more than the 12, the check digit and an add-on of 2 or "
       "5 that the barcode carries"},
      {"EAN13", std::string(255, '1'), nullptr,
       "EAN13: the text holds 255 digits, more than the 12, the check digit and an add-on of 2 "
       "or 5 that the barcode carries"},
      // A wrong typed check digit is replaced, as the legacy EAN13 does.
      {"EAN13", "1234567890123", "V(23E5GH*STKLMS(\xa0", nullptr},
      {"EAN13", "1", nullptr,
       "EAN13: it takes 12 digits (13 with the check digit), the text holds 1: a part of a "
       "barcode, which no scanner reads"},
      {"EAN13", "abc", nullptr, "EAN13: the text holds no digit"},
      {"EAN13", "1234567890128", "V(23E5GH*STKLMS(\xa0", nullptr},
      {"EAN13", "123456789012 12", "V(23E5GH*STKLMS( +#!$\xa0", nullptr},
      {"EAN13", "1234567890128 12", "V(23E5GH*STKLMS( +#!$\xa0", nullptr},
      {"UPCA", "abc", nullptr, "UPCA: the text holds no digit"},
      {"UPCA", "0", nullptr,
       "UPCA: it takes 11 digits (12 with the check digit), the text holds 1: a part of a "
       "barcode, which no scanner reads"},
      {"UPCA", "1234567890", nullptr,
       "UPCA: it takes 11 digits (12 with the check digit), the text holds 10: a part of a "
       "barcode, which no scanner reads"},
      {"UPCA", twenty, nullptr,
       "UPCA: the text holds 20 digits, more than the 11, the check digit and an add-on of 2 or "
       "5 that the barcode carries"},
      {"UPCA", "123456789013", "V(b23456*RSTKLm(W\xa0", nullptr},
      {"UPCA", "12345678901", "V(b23456*RSTKLm(W\xa0", nullptr},
      {"EAN8", "123", nullptr, "EAN8: it takes exactly 7 digits, the text holds 3"},
      {"EAN8", "x", nullptr, "EAN8: the text holds no digit"},
      {"CODE128", "Hello", "\xccHellol\xce\xa0", nullptr},
      {"CODE128", "\xe9", nullptr, "CODE128: the barcode carries no data"},
      {"CODE128B", "\xe9", nullptr,
       "CODE128B: byte 233 has no glyph in the font barfont Code 128, so no scanner reads the "
       "barcode"},
      {"CODE128C", "abc", nullptr, "CODE128C: the text holds no digit"},
      {"CODE39", "\xff", nullptr,
       "CODE39: byte 255 has no glyph in the font barfont Code 39, so no scanner reads the "
       "barcode"},
      {"CODE39", "   ", nullptr, "CODE39: the barcode carries no data"},
      {"CODE39MOD43", "~", nullptr, "CODE39MOD43: the barcode carries no data"},
      {"CODABAR", "abc", nullptr, "CODABAR: the barcode carries no data"},
      {"CODABAR", "123", "A123B\xa0", nullptr},
      {"I2OF5", "x", nullptr, "I2OF5: the text holds no digit"},
      {"I2OF5MOD10", "abc", nullptr, "I2OF5MOD10: the text holds no digit"},
      {"I2OF5MOD10", "0", "\xcb!\xcc\xa0", nullptr},
      {"POSTNET", "-", nullptr, "POSTNET: the text holds no digit"},
      {"MSI", "$", nullptr, "MSI: the text holds no digit"},
      {"MSI", "80523", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const FunctionRow& function = *FindFunction(c.function);
    try {
      const rtl::OUString cell = Call(function, Latin1(c.data));
      EXPECT_EQ(c.message, nullptr) << c.function << " of " << c.data << " is not refused";
      if (c.fontString != nullptr) {
        EXPECT_EQ(cell, Latin1(c.fontString)) << c.function;
      }
      EXPECT_EQ(cell[cell.getLength() - 1], 0xA0) << c.function << " of " << c.data;
    } catch (const css::lang::IllegalArgumentException& e) {
      EXPECT_EQ(e.Message, rtl::OUString::createFromAscii(c.message ? c.message : "-"))
          << c.function << " of " << c.data;
    }
  }
}

TEST(ExtensionCall, EmptyDataGivesTheEmptyText) {
  for (const FunctionRow& function : kFunctions) EXPECT_EQ(Call(function, {}), rtl::OUString());
}

TEST(ExtensionCall, RefusesWhatTheLegacyHostCannotPass) {
  const FunctionRow& code39 = *FindFunction("CODE39");
  const sal_Unicode euro[] = {'1', 0x20AC};
  const sal_Unicode nul[] = {'1', 0, '2'};
  const sal_Unicode above[] = {0x100};
  struct Case {
    const char* label;
    rtl::OUString data;
  } cases[] = {
      {"a character above U+00FF", rtl::OUString(euro, 2)},
      {"U+0100", rtl::OUString(above, 1)},
      {"U+0000", rtl::OUString(nul, 3)},
      {"256 characters", Latin1(std::string(256, 'A'))},
  };
  for (const Case& c : cases)
    EXPECT_THROW(Call(code39, c.data), css::lang::IllegalArgumentException) << c.label;
  EXPECT_EQ(Call(code39, Latin1(std::string(252, 'A'))).getLength(), 255);
  EXPECT_THROW(Call(code39, Latin1(std::string(253, 'A'))), css::lang::IllegalArgumentException)
      << "a FontString longer than 255 characters";
}

// The legacy EAN8 writes its refusal to standard output; the extension
// reports it as an error value and writes nothing.
TEST(ExtensionCall, Ean8RefusalWritesNothing) {
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(capture), STDOUT_FILENO);
  const FunctionRow& ean8 = *FindFunction("EAN8");
  bool refused = false;
  try {
    Call(ean8, Latin1("12345678"));
  } catch (const css::lang::IllegalArgumentException&) {
    refused = true;
  }
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_TRUE(refused);
  EXPECT_EQ(std::ftell(capture), 0L);
  std::fclose(capture);
  EXPECT_EQ(Call(ean8, Latin1("1234567")), Latin1("(1234*PQRK(\xa0"));
}

// GS1128 is the extension's own: its FontString is the GS1-128 encoder's,
// and its refusal's exception says what the encoder said.
TEST(ExtensionCall, Gs1128GivesTheEncodersFontStringOrItsRefusal) {
  const FunctionRow& gs1128 = *FindFunction("GS1128");
  const std::string valid = "(01)09501101530003(17)150119(10)AB-123";
  EXPECT_EQ(Call(gs1128, Latin1(valid)), InCell(EncodeGs1128(valid.c_str(), nullptr).text));
  EXPECT_EQ(Call(gs1128, Latin1("  (00)106141411234567897 ")), Latin1("\xCD\xCA\xC2*]II,BXn\xC5"
                                                                      "B\xCE\xA0"));
  const struct {
    const char* data;
    const char* message;
  } refused[] = {
      {"(01)0950110153000", "GS1128: AI (01) needs 14 digits, got 13"},
      {"(01)09501101530004", "GS1128: AI (01): the check digit is 3, the text has 4"},
      {"01095011", "GS1128: no AI: the text must start with an AI in brackets, such as (01)"},
      {"   ", "GS1128: no AI: the text is empty"},
  };
  for (const auto& r : refused) {
    try {
      Call(gs1128, Latin1(r.data));
      ADD_FAILURE() << r.data << " is not refused";
    } catch (const css::lang::IllegalArgumentException& e) {
      EXPECT_EQ(e.Message, rtl::OUString::createFromAscii(r.message)) << r.data;
    }
  }
  // A refusal of another function says no more than before.
  try {
    Call(*FindFunction("EAN8"), Latin1("123"));
    ADD_FAILURE() << "EAN8 of 123 is not refused";
  } catch (const css::lang::IllegalArgumentException& e) {
    EXPECT_EQ(e.Message, "EAN8: it takes exactly 7 digits, the text holds 3");
  }
}

// UPCE, ISBN and ISSN are the extension's own: the encoder's FontString or
// its reason; ISSN's variant comes as Calc passes it, a text, a number or
// nothing.
TEST(ExtensionCall, IdentifiersGiveTheEncodersFontStringOrItsReason) {
  const css::uno::Any none, text(rtl::OUString("03")), number(3.0), wrong(rtl::OUString("123"));
  const struct {
    const char* function;
    const char* data;
    const css::uno::Any* variant;
    const char* result;  // the cell, or the refusal's message
  } cases[] = {
      {"UPCE", "01234565", nullptr, "U(B23EF6)u\xa0"},
      {"UPCE", "123456 12", nullptr, "U(B23EF6)u+#!$\xa0"},
      {"UPCE", "2123456", nullptr,
       "UPCE: number system 2: a UPC-E carries number system 0 or 1 only"},
      {"UPCE", "01234566", nullptr, "UPCE: the check digit is 5, the text has 6"},
      {"ISBN", "ISBN 0-306-40615-2", nullptr, "y(7IA3A6*OKQLPR(\xa0"},
      {"ISBN", "978-3-16-148410-1", nullptr, "ISBN: the check digit is 0, the text has 1"},
      {"ISSN", "ISSN 0317-8471", nullptr, "y(7HA3B7*SORKKL(\xa0"},
      {"ISSN", "ISSN 0317-8471", &none, "y(7HA3B7*SORKKL(\xa0"},
      {"ISSN", "ISSN 0317-8471", &text, "y(7HA3B7*SORKNM(\xa0"},
      {"ISSN", "ISSN 0317-8471", &number, "y(7HA3B7*SORKNM(\xa0"},
      {"ISSN", "ISSN 0317-8471", &wrong, "ISSN: the variant is 2 digits, 00 to 99"},
      {"ISSN", "0317-847", nullptr,
       "ISSN: an ISSN has 8 characters, 7 digits and the check digit, then maybe an issue add-on "
       "of 2; the text holds 7"},
  };
  for (const auto& c : cases) {
    const FunctionRow& function = *FindFunction(c.function);
    rtl::OUString got;
    try {
      got = c.variant ? CallWithOption(function, Latin1(c.data), *c.variant, none)
                      : Call(function, Latin1(c.data));
    } catch (const css::lang::IllegalArgumentException& e) {
      got = e.Message;
    }
    EXPECT_EQ(got, Latin1(c.result)) << c.function << " of " << c.data;
  }
  // An option for a function of the text alone is refused; the strict
  // argument refuses none of these, which scan as the digits they carry.
  EXPECT_THROW(CallWithOption(*FindFunction("UPCE"), Latin1("123456"), text, none),
               css::lang::IllegalArgumentException);
  const css::uno::Any strict(true);
  EXPECT_EQ(CallWithOption(*FindFunction("ISSN"), Latin1("ISSN 0317-8471 12"), text, strict),
            Latin1("y(7HA3B7*SORKNM( +#!$\xa0"));
  EXPECT_EQ(Call(*FindFunction("ISBN"), Latin1("ISBN 0-306-40615-2"), strict),
            Latin1("y(7IA3A6*OKQLPR(\xa0"));
  EXPECT_EQ(Call(*FindFunction("UPCE"), Latin1("0-123456-5 12"), strict),
            Latin1("U(B23EF6)u+#!$\xa0"));
}

// An optional argument comes as Calc passes an `any`: void when left out,
// else a text; the result may be longer than 255 characters.
TEST(ExtensionCall, OptionalArgumentsAndLongResults) {
  const FunctionRow& link = *FindFunction("GS1DIGITALLINK");
  const rtl::OUString elements = Latin1("(01)09520123456788(10)ABC1");
  const css::uno::Any none, stem(rtl::OUString("https://example.com/id/")), number(4.0);
  EXPECT_EQ(Call(link, elements), "https://id.gs1.org/01/09520123456788/10/ABC1");
  EXPECT_EQ(Call(link, elements, {&none, 1}), "https://id.gs1.org/01/09520123456788/10/ABC1");
  EXPECT_EQ(Call(link, elements, {&stem, 1}), "https://example.com/id/01/09520123456788/10/ABC1");
  EXPECT_EQ(Call(link, rtl::OUString(), {&stem, 1}), rtl::OUString());
  EXPECT_THROW(Call(link, elements, {&number, 1}), css::lang::IllegalArgumentException);
  const sal_Unicode euro[] = {'h', 't', 't', 'p', ':', '/', '/', 0x20AC};
  const css::uno::Any wide(rtl::OUString(euro, 8));
  EXPECT_THROW(Call(link, elements, {&wide, 1}), css::lang::IllegalArgumentException);
  try {
    Call(link, Latin1("(90)ABC"), {&none, 1});
    ADD_FAILURE() << "no primary key is not refused";
  } catch (const css::lang::IllegalArgumentException& e) {
    EXPECT_EQ(e.Message, "GS1DIGITALLINK: no primary key: a Digital Link needs one, such as (01) "
                         "or (00)");
  }
  // 90 characters that each take three in the URI: 310 in all.
  const rtl::OUString many = Latin1("(01)09520123456788(91)" + std::string(90, '!'));
  EXPECT_EQ(Call(link, many, {&none, 1}).getLength(), 18 + 4 + 14 + 4 + 270);
  EXPECT_EQ(Call(link, many), Call(link, many, {&none, 1}));
}

// The strict argument refuses where the barcode would scan as other data
// than typed, with the command's warning; it lets through what scans as
// typed, with the FontString Call gives without it.
TEST(ExtensionCall, StrictRefusesWhatWouldScanAsOtherData) {
  const struct {
    const char* function;
    std::string data;
    const char* message;  // of the strict refusal; nullptr where it gives the FontString
  } cases[] = {
      {"EAN13", "1234567890123", "EAN13: \"1234567890123\" will scan as \"1234567890128\""},
      {"EAN13", "1234567890128", nullptr},
      {"EAN13", "123456789012", nullptr},
      {"EAN13", "123-456789012 8", nullptr},
      {"EAN13", "1234567890128 12", nullptr},
      {"EAN13", "12345678901x28", "EAN13: \"12345678901x28\" will scan as \"1234567890128\""},
      {"UPCA", "123456789013", "UPCA: \"123456789013\" will scan as \"123456789012\""},
      {"UPCA", "123456789012", nullptr},
      {"EAN8", "1234567", nullptr},
      {"CODE39", "abc-1", nullptr},
      {"CODE39MOD43", "CODE 39", nullptr},
      {"CODE128", "Hello", nullptr},
      // Set A has control characters in place of lower case letters.
      {"CODE128A", "Hello", "CODE128A: \"Hello\" will scan as \"H\\x05\\x0c\\x0c\\x0f\""},
      {"CODE128C", "1234", nullptr},
      {"CODE128C", "12345", "CODE128C: \"12345\" will scan as \"123450\""},
      {"CODE128C", "12a34", "CODE128C: \"12a34\" will scan as \"1234\""},
      {"I2OF5", "123", "I2OF5: \"123\" will scan as \"0123\""},
      {"I2OF5", "1234", nullptr},
      {"I2OF5MOD10", "1234567", nullptr},
      {"CODABAR", "123", nullptr},
      {"CODABAR", "12a3", "CODABAR: \"12a3\" will scan as \"A123B\""},
      {"POSTNET", "12345-6789", nullptr},
      {"MSI", "80523", nullptr},
      {"MSI", "8x0523", "MSI: \"8x0523\" will scan as \"805230\""},
      // A control character, the backslash and a Latin-1 letter, quoted as
      // the command's warning quotes them.
      {"CODE128",
       "\x01"
       "A\\\xe9",
       "CODE128: \"\\x01A\\\\\xc3\xa9\" will scan as \"\\x01A\\\\\""},
      {"GS1128", "(01)09501101530003(10)AB-123", nullptr},
  };
  for (const auto& c : cases) {
    const FunctionRow& function = *FindFunction(c.function);
    const rtl::OUString data = Latin1(c.data);
    rtl::OUString loose;
    try {
      loose = Call(function, data);
    } catch (const css::lang::IllegalArgumentException& e) {
      ADD_FAILURE() << c.function << " of " << c.data
                    << " is refused without the argument: " << e.Message;
      continue;
    }
    try {
      const rtl::OUString strict = Call(function, data, true);
      EXPECT_EQ(c.message, nullptr) << c.function << " of " << c.data << " is not refused";
      EXPECT_EQ(strict, loose) << c.function << " of " << c.data;
    } catch (const css::lang::IllegalArgumentException& e) {
      EXPECT_EQ(e.Message,
                rtl::OStringToOUString(c.message ? c.message : "-", RTL_TEXTENCODING_UTF8))
          << c.function << " of " << c.data;
    }
  }
  // The refusals without the argument stay as they were.
  EXPECT_THROW(Call(*FindFunction("EAN8"), Latin1("123"), true),
               css::lang::IllegalArgumentException);
  EXPECT_EQ(Call(*FindFunction("EAN13"), {}, true), rtl::OUString());
}

// The argument as Calc passes it: left out (void), a number (an empty cell
// is 0, TRUE is 1), a text from a text cell; a boolean from a macro.
TEST(ExtensionCall, StrictArgumentValues) {
  const FunctionRow& ean13 = *FindFunction("EAN13");
  const rtl::OUString replaced = Latin1("1234567890123");
  const rtl::OUString shown = Call(ean13, replaced);
  using css::uno::Any;
  for (const Any& loose : {Any(), Any(0.0), Any(false), Any(rtl::OUString())})
    EXPECT_EQ(Call(ean13, replaced, loose), shown) << loose.getValueTypeName();
  for (const Any& strict :
       {Any(1.0), Any(-2.5), Any(true), Any(sal_Int32(1)), Any(rtl::OUString("x")),
        Any(css::uno::Sequence<css::uno::Sequence<Any>>())})
    EXPECT_THROW(Call(ean13, replaced, strict), css::lang::IllegalArgumentException)
        << strict.getValueTypeName();
  EXPECT_EQ(Call(ean13, Latin1("1234567890128"), Any(1.0)), shown);
  try {
    Call(ean13, replaced, Any(rtl::OUString("yes")));
    ADD_FAILURE() << "a text is taken as the strict argument";
  } catch (const css::lang::IllegalArgumentException& e) {
    EXPECT_EQ(e.Message, "EAN13: the strict argument is a text; it takes TRUE, FALSE or a number");
  }
}

// Lines of UTF-8 for the command: each byte b as U+00bb.
std::string Utf8Line(const std::string& bytes) {
  std::string line;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      line += c;
    } else {
      line += static_cast<char>(0xC0 | (b >> 6));
      line += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return line + "\n";
}

std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The strict argument refuses exactly the texts that `barfont --strict`
// refuses, the real command run on the same texts, and where it refuses a
// barcode that would scan as other data it says what the command says.
TEST(ExtensionCall, StrictRefusesWhatTheCommandsStrictRefuses) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> length(1, 24);
  // Digits make the digit symbologies encode, with a wrong check digit or
  // a digit too many now and then; the rest meets what they drop.
  const std::string likely = "0123456789012345678901234567890123456789 -./ABCabc()";
  char folder[] = "/tmp/barfont-strict-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string texts = std::string(folder) + "/texts", out = std::string(folder) + "/out",
                    err = std::string(folder) + "/err";
  for (const FunctionRow& function : kFunctions) {
    if (function.kind != FunctionKind::kLinear) continue;
    std::vector<std::string> inputs;
    {
      std::ofstream file(texts, std::ios::binary);
      for (int round = 0; round < 600; ++round) {
        std::string input(static_cast<size_t>(length(random)), ' ');
        for (char& c : input) {
          const auto pick = static_cast<unsigned>(random() % 400);
          c = pick < 380 ? likely[pick % likely.size()] : static_cast<char>(1 + pick % 255);
          if (c == '\n' || c == '\r') c = '_';  // the command's line ends
        }
        inputs.push_back(input);
        file << Utf8Line(input);
      }
    }
    const std::string command = std::string(BARFONT_CLI_PATH) + " --strict " + function.hostName +
                                " < " + texts + " > " + out + " 2> " + err;
    ASSERT_NE(std::system(command.c_str()), -1);
    const std::vector<std::string> lines = LinesOf(out), messages = LinesOf(err);
    ASSERT_EQ(lines.size(), inputs.size()) << function.hostName;
    // "barfont: line 7: refused (--strict): ..." by line.
    std::vector<std::string> strictWarning(inputs.size());
    for (const std::string& message : messages) {
      const std::string mark = ": refused (--strict): ";
      const size_t at = message.find(mark);
      if (at == std::string::npos) continue;
      const size_t line = std::stoul(message.substr(std::string("barfont: line ").size()));
      strictWarning[line - 1] = message.substr(at + mark.size());
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
      const bool commandRefuses = lines[i].empty();
      bool refusedAnyway = false;
      try {
        Call(function, Latin1(inputs[i]));
      } catch (const css::lang::IllegalArgumentException&) {
        refusedAnyway = true;
      }
      std::string message;
      bool refused = false;
      try {
        Call(function, Latin1(inputs[i]), true);
      } catch (const css::lang::IllegalArgumentException& e) {
        refused = true;
        message = rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr();
      }
      // Without the argument the extension refuses more than the command
      // does (a text of no digit, a part of a symbol); the argument adds
      // what --strict refuses, and nothing else.
      EXPECT_EQ(refused, commandRefuses || refusedAnyway)
          << function.hostName << " of " << Hex(inputs[i]) << ": " << message;
      const std::string quoted = std::string(function.hostName) + ": \"";
      if (message.starts_with(quoted)) {
        EXPECT_EQ(message.substr(quoted.size() - 1), strictWarning[i])
            << function.hostName << " of " << Hex(inputs[i]);
      }
    }
  }
  std::remove(texts.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(folder);
}

}  // namespace
}  // namespace barfont::extension
