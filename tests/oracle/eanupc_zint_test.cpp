// The EAN/UPC FontStrings against libzint, an independent encoder: drawn
// with the bars that the font gives each character, every FontString must
// make the very modules that zint makes for the same number and add-on.
#include <gtest/gtest.h>
#include <zint.h>

#include <random>
#include <string>

#include "encoders/eanupc/eanupc.h"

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
  bool Coin() { return random_() % 2 == 0; }

 private:
  std::mt19937 random_{15420};
};

constexpr int kRounds = 400;

TEST(ZintOracle, Ean13MakesZintsModules) {
  Digits digits;
  for (int round = 0; round < kRounds; ++round) {
    const std::string data = digits.Take(12), addOn = digits.AddOn();
    const std::string typedCheck = digits.Coin() ? digits.Take(1) : "";
    const std::string input = digits.Separated(data + typedCheck) + " " + addOn;
    const Zint zint = Encode(BARCODE_EANX, addOn.empty() ? data : data + "+" + addOn, 95);
    const std::string fontString = barfont::EncodeEAN13(input.c_str());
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
    const std::string fontString = barfont::EncodeUPCA(input.c_str());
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
    const std::string fontString = barfont::EncodeEAN8(input.c_str());
    SCOPED_TRACE(input + " -> " + fontString);
    EXPECT_EQ(Draw(fontString).main, zint.drawn.main);
    EXPECT_EQ(zint.drawn.addOn, "");
  }
}

}  // namespace
