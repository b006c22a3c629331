// The Code 128 FontStrings as a scanner reads them: each FontString is drawn
// with the bars of its symbol characters and decoded by ZXing, an independent
// decoder, which must give back the data. The bars of the 107 symbol values
// are taken from libzint, an independent encoder, so that neither table nor
// decoder is ours.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <zint.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_rules.h"
#include "tests/unit/legacy_writers.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

constexpr int kValues = 107;
constexpr char kGroupSeparator = '\x1D';  // how a decoder reports an inner FNC1

// The modules of zint's symbol for `data`, '1' for a bar.
std::string ZintModules(const std::string& data, int symbology) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = symbology;
  std::string modules;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (ZBarcode_Encode(symbol, bytes, static_cast<int>(data.size())) < ZINT_ERROR)
    for (int x = 0; x < symbol->width; ++x)
      modules += ((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) ? '1' : '0';
  ZBarcode_Delete(symbol);
  return modules;
}

// Every symbol value is 11 modules; the stop character 13.
struct Bars {
  std::array<std::string, kValues> of;
  bool complete = false;
};

// Two set B characters give Start B, the values of both characters and a
// check value that runs over the whole range, 95 to 102 included; Start A
// and Start C come from symbols that begin in those sets.
Bars LearnBars() {
  Bars bars;
  for (int first = 32; first <= 126; ++first)
    for (int second = 32; second <= 126; second += 7) {
      const std::string modules =
          ZintModules({static_cast<char>(first), static_cast<char>(second)}, BARCODE_CODE128B);
      if (modules.size() != 4 * 11 + 13) return bars;
      const int a = first - 32, b = second - 32, check = (104 + a + 2 * b) % 103;
      bars.of[104] = modules.substr(0, 11);
      bars.of[static_cast<size_t>(a)] = modules.substr(11, 11);
      bars.of[static_cast<size_t>(b)] = modules.substr(22, 11);
      bars.of[static_cast<size_t>(check)] = modules.substr(33, 11);
      bars.of[106] = modules.substr(44);
    }
  bars.of[103] = ZintModules("\x01", BARCODE_CODE128).substr(0, 11);
  bars.of[105] = ZintModules("123456", BARCODE_CODE128).substr(0, 11);
  bars.complete = true;
  for (const std::string& pattern : bars.of) bars.complete = bars.complete && !pattern.empty();
  return bars;
}

const Bars& TheBars() {
  static const Bars bars = LearnBars();
  return bars;
}

// The symbol value the font draws at each byte, -1 where it has no glyph.
std::array<int, 256> FontValues() {
  std::array<int, 256> values;
  values.fill(-1);
  for (int32_t value = 0; value < kValues; ++value) values[Code128FontByte(value)] = value;
  return values;
}

struct Scan {
  bool read = false;
  std::string data, symbology;
};

// Draws the FontString (all but its closing space) with quiet zones, two
// pixels a module, and reads it back.
Scan DrawAndRead(const std::string& fontString) {
  static const std::array<int, 256> kFontValue = FontValues();
  std::string modules(10, '0');
  for (size_t i = 0; i + 1 < fontString.size(); ++i) {
    const int value = kFontValue[static_cast<unsigned char>(fontString[i])];
    if (value < 0) return {};
    modules += TheBars().of[static_cast<size_t>(value)];
  }
  modules += std::string(10, '0');

  constexpr int kPixels = 2, kHeight = 8;
  const int width = static_cast<int>(modules.size()) * kPixels;
  std::vector<uint8_t> image(static_cast<size_t>(width * kHeight));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < width; ++x)
      image[static_cast<size_t>(y * width + x)] =
          modules[static_cast<size_t>(x / kPixels)] == '1' ? 0 : 255;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::Code128);
  const ZXing::Result result =
      ZXing::ReadBarcode({image.data(), width, kHeight, ZXing::ImageFormat::Lum}, hints);
  if (!result.isValid()) return {};
  return {true, std::string(result.bytes().begin(), result.bytes().end()),
          result.symbologyIdentifier()};
}

class Code128Decoded : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TheBars().complete) << "zint gave no Code 128 bars"; }

  // `encode`'s FontString of `input` must read back as `expected`, where an
  // FNC1 is written as a group separator.
  static void ExpectReads(const char* (*encode)(const char*), const std::string& input,
                          std::string expected) {
    std::string shown;
    for (const char byte : input) shown += std::to_string(static_cast<unsigned char>(byte)) + " ";
    SCOPED_TRACE("input bytes: " + shown);
    const Scan scan = DrawAndRead(encode(input.c_str()));
    ASSERT_TRUE(scan.read);
    // FNC1 before any data, or after the first letter or pair, marks the
    // symbol's data format and does not stand in the text.
    if (scan.symbology == "]C1") {
      ASSERT_EQ(expected[0], kGroupSeparator);
      expected.erase(0, expected.find_first_not_of(kGroupSeparator));
    }
    if (scan.symbology == "]C2") {
      const size_t first = expected.find(kGroupSeparator);
      ASSERT_LE(first, 2u);
      expected.erase(first, 1);
    }
    EXPECT_EQ(scan.data, expected);
  }
};

// What the automatic encoder carries: every character but 31 and 127 to 255,
// with byte 202 as FNC1.
std::string CarriedByAuto(const std::string& input) {
  std::string carried;
  for (const char byte : input) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == kCode128Fnc1) carried += kGroupSeparator;
    else if (c != 31 && c < 127) carried += static_cast<char>(c);
  }
  return carried;
}

std::string Trimmed(const std::string& text) { return std::string(TrimSpaces(text)); }

TEST_F(Code128Decoded, AutomaticSetsReadBackAsTheInput) {
  const std::string cases[] = {
      "HI",
      "1234",
      "12345",
      "1234567",
      " 1234",
      "12  ab",
      "\tA",
      "\x01"
      "a",
      "\t\t\t",
      "00",
      "120034",
      "\xCA"
      "0123",
      "\xCA"
      "AB",
      "AB\xCA"
      "CD",
      "1234\xCA"
      "5678",
      "A\x01"
      "B_b",
      "\x01 A",
      "\x01"
      "12345",
      "A\x7F"
      "B",
      "\xE9"
      "AB",
      std::string(250, '9'),
      std::string(125, '\x01'),
  };
  for (const std::string& input : cases)
    ExpectReads(EncodeCode128Auto, input, CarriedByAuto(input));
}

TEST_F(Code128Decoded, AutomaticSetsReadBackForRandomTexts) {
  const std::string favoured = "0123456789    \x01\x09\x1F\xCA\x7F\xFF"
                               "aZ_`~";
  std::mt19937 random(128);
  for (int round = 0; round < 400; ++round) {
    std::string input(1 + random() % 125, ' ');
    for (char& c : input)
      c = random() % 4 == 0 ? static_cast<char>(1 + random() % 255)
                            : favoured[random() % favoured.size()];
    if (CarriedByAuto(input).empty()) continue;  // a symbol without data reads as nothing
    ExpectReads(EncodeCode128Auto, input, CarriedByAuto(input));
  }
}

TEST_F(Code128Decoded, FixedSetsReadBackAsTheTrimmedText) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    std::string input(1 + random() % 251, ' ');
    // Only bytes the font draws: a typed 127 stays 127, which has no glyph.
    for (char& c : input) c = static_cast<char>(32 + random() % 95);
    const std::string kept = Trimmed(input);
    if (kept.empty()) continue;
    ExpectReads(EncodeCode128B, input, kept);
    // In set A, 96 to 126 stand for the control characters 0 to 30.
    std::string controls = kept;
    for (char& c : controls)
      if (static_cast<unsigned char>(c) >= 96) c = static_cast<char>(c - 96);
    ExpectReads(EncodeCode128A, input, controls);
  }
}

TEST_F(Code128Decoded, SetCReadsBackAsTheDigitsPaddedToPairs) {
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    std::string input(1 + random() % 256, ' ');
    for (char& c : input)
      c = random() % 5 == 0 ? "A -x"[random() % 4] : static_cast<char>('0' + random() % 10);
    std::string digits;
    for (char c : Trimmed(input))
      if (c >= '0' && c <= '9') digits += c;
    if (digits.empty() || digits.size() > 254) continue;
    if (digits.size() % 2 == 1) digits += '0';
    ExpectReads(EncodeCode128C, input, digits);
  }
}

}  // namespace
}  // namespace barfont
