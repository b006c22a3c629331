// The EAN/UPC FontStrings against libzint, an independent encoder: drawn
// with the bars that the font gives each character, every FontString must
// make the very modules that zint makes for the same number and add-on.
#include <gtest/gtest.h>
#include <zint.h>

#include <random>
#include <string>

#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/upce_rules.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace {

// Set A (odd parity) bars of each digit, ISO/IEC 15420; set C is set A with
// bars and spaces swapped, set B is set C reversed.
constexpr const char* kSetABars[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                     "0110001", "0101111", "0111011", "0110111", "0001011"};
static_assert(std::size(kSetABars) == 10);

std::string SetA(int value) { return kSetABars[value]; }
std::string SetC(int value) {
  std::string bars = kSetABars[value];
  for (char& module : bars) module = module == '1' ? '0' : '1';
  return bars;
}
std::string SetB(int value) {
  const std::string bars = SetC(value);
  return std::string(bars.rbegin(), bars.rend());
}

const std::string kAddOnA = "\"#$%&,./:;";
const std::string kAddOnB = "z=?@[\\]_{}";
const std::string kReadable = "UVWXYuvwxy";

bool Within(char c, char first, char last) { return c >= first && c <= last; }

// The modules the font draws for one FontString character; readable digits
// and spaces draw no bars.
std::string BarsOf(char c) {
  if (c == '(') return "101";
  if (c == ')') return "010101";  // UPC-E end guard
  if (c == '*') return "01010";
  if (c == '+') return "1011";
  if (c == '!') return "01";
  if (Within(c, '0', '9')) return SetA(c - '0');
  if (Within(c, 'A', 'J')) return SetB(c - 'A');
  if (Within(c, 'K', 'T')) return SetC(c - 'K');
  if (Within(c, 'a', 'j')) return SetA(c - 'a');  // UPC-A first digit
  if (Within(c, 'k', 't')) return SetC(c - 'k');  // UPC-A check digit
  if (kAddOnA.find(c) != std::string::npos) return SetA(int(kAddOnA.find(c)));
  if (kAddOnB.find(c) != std::string::npos) return SetB(int(kAddOnB.find(c)));
  return "";
}

struct Drawn {
  std::string main, addOn;
};

Drawn Draw(const std::string& fontString) {
  Drawn drawn;
  bool inAddOn = false;
  for (char c : fontString) {
    inAddOn |= c == '+';
    (inAddOn ? drawn.addOn : drawn.main) += BarsOf(c);
  }
  return drawn;
}

struct Zint {
  Drawn drawn;
  std::string text;  // the human readable digits, check digit included
};

Zint Encode(int symbology, const std::string& data, size_t mainWidth) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = symbology;
  const int error = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                    int(data.size()));
  EXPECT_LT(error, ZINT_ERROR) << data << ": " << symbol->errtxt;
  std::string modules;
  for (int column = 0; column < symbol->width; ++column)
    modules += char('0' + ((symbol->encoded_data[0][column >> 3] >> (column & 7)) & 1));
  Zint zint{{modules.substr(0, mainWidth), ""}, reinterpret_cast<const char*>(symbol->text)};
  ZBarcode_Delete(symbol);
  // The add-on follows a quiet gap.
  const size_t addOn = modules.find('1', mainWidth);
  if (addOn != std::string::npos) zint.drawn.addOn = modules.substr(addOn);
  return zint;
}

class Digits {
 public:
  std::string Take(size_t count) {
    std::string digits;
    digits.reserve(count);
    while (digits.size() < count) digits += char('0' + random_() % 10);
    return digits;
  }
  std::string AddOn() {
    const int kind = int(random_() % 3);
    return Take(kind == 0 ? 0 : kind == 1 ? 2 : 5);
  }
  // Groups separated as a user might type them.
  std::string Separated(const std::string& digits) {
    static const std::string separators[] = {"", "", " ", "-", "  ", "/"};
    std::string typed;
    for (char digit : digits) typed += separators[random_() % 6] + digit;
    return typed;
  }
  // Hyphens only: the identifiers take no "/", and a space before the last
  // digits could tell an add-on.
  std::string Hyphenated(const std::string& digits) {
    std::string typed;
    for (char digit : digits) typed += (random_() % 3 == 0 ? "-" : "") + std::string(1, digit);
    return typed;
  }
  bool Coin() { return random_() % 2 == 0; }

 private:
  std::mt19937 random_{15420};
};

constexpr int kRounds = 400;

// The FontString of a legacy writer, into a buffer of the host's size.
std::string Written(const char* (*write)(const char*, char*), const std::string& input) {
  barfont::WorkString fontString;
  return write(input.c_str(), fontString);
}

TEST(ZintOracle, Ean13MakesZintsModules) {
  Digits digits;
  for (int round = 0; round < kRounds; ++round) {
    const std::string data = digits.Take(12), addOn = digits.AddOn();
    const std::string typedCheck = digits.Coin() ? digits.Take(1) : "";
    const std::string input = digits.Separated(data + typedCheck) + " " + addOn;
    const Zint zint = Encode(BARCODE_EANX, addOn.empty() ? data : data + "+" + addOn, 95);
    const std::string fontString = Written(barfont::WriteEAN13, input);
    SCOPED_TRACE(input + " -> " + fontString);
    const Drawn drawn = Draw(fontString);
    EXPECT_EQ(drawn.main, zint.drawn.main);
    EXPECT_EQ(drawn.addOn, zint.drawn.addOn);
    EXPECT_EQ(fontString[0], kReadable[static_cast<size_t>(zint.text[0] - '0')]);
  }
}

TEST(ZintOracle, UpcAMakesZintsModules) {
  Digits digits;
  for (int round = 0; round < kRounds; ++round) {
    const std::string data = digits.Take(11), addOn = digits.AddOn();
    const std::string typedCheck = digits.Coin() ? digits.Take(1) : "";
    const std::string input = digits.Separated(data + typedCheck) + "-" + addOn;
    const Zint zint = Encode(BARCODE_UPCA, addOn.empty() ? data : data + "+" + addOn, 95);
    const std::string fontString = Written(barfont::WriteUPCA, input);
    SCOPED_TRACE(input + " -> " + fontString);
    const Drawn drawn = Draw(fontString);
    EXPECT_EQ(drawn.main, zint.drawn.main);
    EXPECT_EQ(drawn.addOn, zint.drawn.addOn);
    // The readable first and check digits stand outside the guards.
    ASSERT_GE(fontString.size(), 18u);
    EXPECT_EQ(fontString[0], kReadable[static_cast<size_t>(zint.text[0] - '0')]);
    EXPECT_EQ(fontString[16], kReadable[static_cast<size_t>(zint.text[11] - '0')]);
  }
}

TEST(ZintOracle, Ean8MakesZintsModules) {
  Digits digits;
  for (int round = 0; round < kRounds; ++round) {
    const std::string data = digits.Take(7);
    const std::string input = digits.Separated(data);
    const Zint zint = Encode(BARCODE_EANX, data, 67);
    const std::string fontString = Written(barfont::WriteEAN8, input);
    SCOPED_TRACE(input + " -> " + fontString);
    EXPECT_EQ(Draw(fontString).main, zint.drawn.main);
    EXPECT_EQ(zint.drawn.addOn, "");
  }
}

// Every typed form of a UPC-E against zint's UPC-E of the number system and
// six digits: zint refuses the six where another six are the zero-suppressed
// form of the same UPC-A, and so does UPCE.
TEST(ZintOracle, UpcEMakesZintsModules) {
  Digits digits;
  int drawn = 0;
  for (int round = 0; round < 4 * kRounds; ++round) {
    const std::string numberSystem = digits.Coin() ? "0" : "1";
    const std::string six = digits.Take(6), addOn = digits.AddOn();
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_UPCE;
    const std::string data = numberSystem + six + (addOn.empty() ? "" : "+" + addOn);
    const bool refused =
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()),
                        int(data.size())) >= ZINT_ERROR;
    ZBarcode_Delete(symbol);
    char upca[barfont::upce::kUpcaData];
    barfont::upce::Expand(numberSystem[0], six.c_str(), upca);
    const std::string check = std::to_string(barfont::Gs1CheckDigit({upca, sizeof upca}));
    const std::string forms[] = {
        numberSystem + six,
        numberSystem + "-" + six + "-" + check,
        std::string(upca, sizeof upca) + check,
        numberSystem == "0" ? six : numberSystem + six,
    };
    for (const std::string& form : forms) {
      const std::string input = digits.Hyphenated(form) + " " + addOn;
      const std::string fontString = barfont::EncodeUPCE(input.c_str(), nullptr).text;
      SCOPED_TRACE(data + ": " + input + " -> " + fontString);
      if (refused) {
        // A UPC-A is suppressed to the one form zint takes.
        if (form.size() != 12) {
          EXPECT_EQ(fontString, "");
        }
        continue;
      }
      const Zint zint = Encode(BARCODE_UPCE, data, 51);
      const Drawn bars = Draw(fontString);
      EXPECT_EQ(bars.main, zint.drawn.main);
      EXPECT_EQ(bars.addOn, zint.drawn.addOn);
      // The readable number system and check digit outside the guards.
      ASSERT_GE(fontString.size(), 10u);
      EXPECT_EQ(fontString[0], kReadable[static_cast<size_t>(zint.text[0] - '0')]);
      EXPECT_EQ(fontString[9], kReadable[static_cast<size_t>(zint.text[7] - '0')]);
      ++drawn;
    }
  }
  EXPECT_GT(drawn, 4 * kRounds) << "most sixes are UPC-E forms";
}

// ISBN-10 and ISBN-13, with their check digits, against zint's ISBN.
TEST(ZintOracle, IsbnMakesZintsModules) {
  Digits digits;
  for (int round = 0; round < kRounds; ++round) {
    std::string isbn;
    if (digits.Coin()) {
      isbn = digits.Take(9);
      int sum = 0;
      for (size_t k = 0; k < 9; ++k) sum += int(10 - k) * (isbn[k] - '0');
      const int check = (11 - sum % 11) % 11;
      isbn += check == 10 ? 'X' : char('0' + check);
    } else {
      isbn = (digits.Coin() ? "978" : "979") + digits.Take(9);
      isbn += char('0' + barfont::Gs1CheckDigit(isbn));
    }
    const std::string addOn = digits.Coin() ? digits.Take(5) : "";
    const Zint zint = Encode(BARCODE_ISBNX, addOn.empty() ? isbn : isbn + "+" + addOn, 95);
    const std::string input =
        "ISBN " + digits.Hyphenated(isbn) + (addOn.empty() ? "" : " " + addOn);
    const std::string fontString = barfont::EncodeISBN(input.c_str(), nullptr).text;
    SCOPED_TRACE(input + " -> " + fontString);
    const Drawn drawn = Draw(fontString);
    EXPECT_EQ(drawn.main, zint.drawn.main);
    EXPECT_EQ(drawn.addOn, zint.drawn.addOn);
  }
}

}  // namespace
