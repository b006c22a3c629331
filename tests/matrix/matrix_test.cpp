// The 2D FontStrings against libzint's own symbols: drawn back through the
// matrix glyph table, module by module, with the quiet zone each standard
// asks; the options and the refusals; the largest symbols.
#include <gtest/gtest.h>
#include <zint.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "encoders/gs1/gs1_128.h"
#include "encoders/matrix/matrix.h"
#include "encoders/matrix/options.h"
#include "glyphs/glyphs.h"

namespace barfont::matrix {
namespace {

using Grid = std::vector<std::string>;  // rows of '1' dark, '0' blank

// The modules a FontString draws in the matrix font.
Grid Drawn(std::string_view fontString) {
  const glyphs::Family& family = *glyphs::FindFamily("matrix");
  Grid grid(2);
  for (char byte : fontString) {
    if (byte == '\n') {
      grid.resize(grid.size() + 2);
      continue;
    }
    const glyphs::Glyph* glyph = glyphs::FindGlyph(family, static_cast<uint8_t>(byte));
    if (glyph == nullptr) return {"no glyph for " + std::to_string(byte)};
    std::string top(glyph->advance, '0'), bottom(glyph->advance, '0');
    for (const glyphs::Bar& bar : glyph->Bars())
      for (int x = bar.x; x < bar.x + bar.width; ++x) {
        if (bar.height != glyphs::Height::kLower) top[size_t(x)] = '1';
        if (bar.height != glyphs::Height::kUpper) bottom[size_t(x)] = '1';
      }
    grid[grid.size() - 2] += top;
    grid[grid.size() - 1] += bottom;
  }
  return grid;
}

struct ZintSymbol {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol{ZBarcode_Create(), ZBarcode_Delete};
  int status = 0;
};

// zint's symbol with `quiet` blank modules round it, padded to even sides
// on the right and at the bottom.
Grid Expected(const zint_symbol& symbol, int quiet) {
  const int width = symbol.width + 2 * quiet, height = symbol.rows + 2 * quiet;
  Grid grid(size_t(height + height % 2), std::string(size_t(width + width % 2), '0'));
  for (int y = 0; y < symbol.rows; ++y)
    for (int x = 0; x < symbol.width; ++x)
      if ((symbol.encoded_data[y][x / 8] >> (x % 8)) & 1)
        grid[size_t(y + quiet)][size_t(x + quiet)] = '1';
  return grid;
}

struct Case {
  Function function;
  std::string text;
  std::vector<std::string_view> options;
  // zint as it is asked directly.
  int symbology, inputMode, eci, option1, option2, option3, quiet;
};

constexpr int kGs1 = GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;

TEST(Matrix, FontStringDrawsZintsSymbolWithItsQuietZone) {
  const std::string digits(7089, '7');
  const Case cases[] = {
      {Function::kQrCode, "hello", {}, BARCODE_QRCODE, UNICODE_MODE, 0, 0, 0, 0, 4},
      {Function::kQrCode,
       "https://example.org/?q=1",
       {"H", "5"},
       BARCODE_QRCODE,
       UNICODE_MODE,
       0,
       4,
       5,
       0,
       4},
      {Function::kQrCode, "Καλημέρα κόσμε", {}, BARCODE_QRCODE, UNICODE_MODE, 26, 0, 0, 0, 4},
      {Function::kQrCode, "日本語のテキスト", {"q"}, BARCODE_QRCODE, UNICODE_MODE, 26, 3, 0, 0, 4},
      {Function::kQrCode, digits, {"L", "40"}, BARCODE_QRCODE, UNICODE_MODE, 0, 1, 40, 0, 4},
      {Function::kDataMatrix, "hello", {}, BARCODE_DATAMATRIX, UNICODE_MODE, 0, 0, 0, DM_SQUARE, 1},
      {Function::kDataMatrix, "hello", {"16x48"}, BARCODE_DATAMATRIX, UNICODE_MODE, 0, 0, 30, 0, 1},
      {Function::kDataMatrix,
       "Съешь же ещё",
       {"32"},
       BARCODE_DATAMATRIX,
       UNICODE_MODE,
       26,
       0,
       10,
       0,
       1},
      {Function::kDataMatrix,
       std::string(3116, '1'),
       {},
       BARCODE_DATAMATRIX,
       UNICODE_MODE,
       0,
       0,
       0,
       DM_SQUARE,
       1},
      {Function::kAztec, "hello", {}, BARCODE_AZTEC, UNICODE_MODE, 0, 0, 0, 0, 0},
      {Function::kAztec, "hello", {"50%"}, BARCODE_AZTEC, UNICODE_MODE, 0, 4, 0, 0, 0},
      {Function::kAztec, std::string(3835, '5'), {}, BARCODE_AZTEC, UNICODE_MODE, 0, 0, 0, 0, 0},
      {Function::kGs1QrCode,
       " (01)09506000134352(10)AB-123 ",
       {"M"},
       BARCODE_QRCODE,
       kGs1,
       0,
       2,
       0,
       0,
       4},
      {Function::kGs1DataMatrix,
       "(01)09506000134352(17)261231(10)AB-123",
       {},
       BARCODE_DATAMATRIX,
       kGs1,
       0,
       0,
       0,
       DM_SQUARE,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    static Output out;
    const Result result = Encode(c.function, c.text, c.options, out);
    ASSERT_EQ(result.refusal, "");

    ZintSymbol zint;
    zint_symbol& s = *zint.symbol;
    s.symbology = c.symbology;
    s.input_mode = c.inputMode;
    s.eci = c.eci;
    s.option_1 = c.option1 == 0 ? s.option_1 : c.option1;
    s.option_2 = c.option2;
    s.option_3 = c.option3;
    const std::string data =
        c.inputMode == kGs1
            ? c.text.substr(c.text.find('('), c.text.find_last_not_of(' ') + 1 - c.text.find('('))
            : c.text;
    ASSERT_LT(
        ZBarcode_Encode(&s, reinterpret_cast<const unsigned char*>(data.data()), int(data.size())),
        ZINT_ERROR)
        << s.errtxt;
    const Grid expected = Expected(s, c.quiet);
    EXPECT_EQ(Drawn(result.fontString), expected);
    EXPECT_EQ(result.lines * 2, int(expected.size()));
    EXPECT_EQ(result.columns * 2, int(expected[0].size()));
  }
}

std::string Text(const Result& result) {
  return std::string(result.refusal.empty() ? result.fontString : result.refusal);
}

// QR Code's finder stands 4 modules in, Data Matrix's L 1 module in, Aztec
// fills its grid; the largest symbol of each fills the FontString's room.
TEST(Matrix, QuietZonesAndLargestSymbols) {
  static Output out;
  Grid qr = Drawn(Encode(Function::kQrCode, "1", {}, out).fontString);
  ASSERT_EQ(qr.size(), 30u);  // version 1, 21 + 8, padded
  for (int y = 0; y < 4; ++y) EXPECT_EQ(qr[size_t(y)], std::string(30, '0'));
  EXPECT_EQ(qr[4].substr(0, 12), "000011111110");
  EXPECT_EQ(qr[29], std::string(30, '0'));
  EXPECT_EQ(qr[10].substr(25), "00000") << "4 blank and the pad";

  Grid dm = Drawn(Encode(Function::kDataMatrix, "1", {}, out).fontString);
  ASSERT_EQ(dm.size(), 12u);  // 10 x 10 and 1 round it
  EXPECT_EQ(dm[0], std::string(12, '0'));
  EXPECT_EQ(dm[10], "011111111110") << "the L's foot";
  for (size_t y = 1; y <= 10; ++y) EXPECT_EQ(dm[y][1], '1') << "the L's leg, row " << y;
  EXPECT_EQ(dm[11], std::string(12, '0'));

  Grid aztec = Drawn(Encode(Function::kAztec, "1", {}, out).fontString);
  ASSERT_EQ(aztec.size(), 16u);  // compact 15 x 15, padded
  EXPECT_EQ(aztec[7].substr(3, 9), "101010101") << "the bull's-eye, no quiet zone";
  EXPECT_EQ(aztec[15], std::string(16, '0'));

  struct Largest {
    Function function;
    std::string text;
    std::vector<std::string_view> options;
    int lines;
  };
  const Largest largest[] = {
      {Function::kQrCode, std::string(7089, '0'), {}, 93},
      {Function::kQrCode, std::string(2953, 'a'), {"L"}, 93},
      {Function::kDataMatrix, std::string(3116, '0'), {}, 73},
      {Function::kDataMatrix, std::string(2335, 'A'), {}, 73},
      {Function::kAztec, std::string(4483, '0'), {"10"}, 76},
      {Function::kAztec, std::string(3835, '0'), {}, 76},
  };
  for (const Largest& c : largest) {
    const Result result = Encode(c.function, c.text, c.options, out);
    ASSERT_EQ(result.refusal, "") << c.text.size();
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.fontString.size(), size_t(c.lines * (c.lines + 1) - 1));
    EXPECT_LT(result.fontString.size(), out.size());
    // One more character is a refusal.
    const Result over = Encode(c.function, c.text + c.text.back(), c.options, out);
    EXPECT_NE(over.refusal.find("does not fit"), std::string_view::npos) << Text(over);
  }
}

TEST(Matrix, RefusalsSayWhy) {
  static const std::string unprintable = "\x01\xe9" + std::string(30, 'x');
  struct Refused {
    Function function;
    std::string text;
    std::vector<std::string_view> options;
    std::string refusal;
  };
  const Refused cases[] = {
      {Function::kQrCode, "", {}, "QR Code: the text is empty"},
      {Function::kAztec, std::string("a\0b", 3), {}, "Aztec: the text holds a NUL"},
      {Function::kQrCode, "\xff\xfe", {}, "QR Code: the text is not valid UTF-8"},
      {Function::kDataMatrix, "caf\xc3", {}, "Data Matrix: the text is not valid UTF-8"},
      {Function::kQrCode, "a", {"X"}, "QR Code: error correction 'X' is not L, M, Q or H"},
      {Function::kQrCode, "a", {"", "41"}, "QR Code: version '41' is not a version from 1 to 40"},
      {Function::kQrCode, "a", {"", "0"}, "QR Code: version '0' is not a version from 1 to 40"},
      {Function::kQrCode, "a", {"", "2.5"}, "QR Code: version '2.5' is not a version from 1 to 40"},
      {Function::kQrCode,
       "a",
       {"L", "1", "x"},
       "QR Code takes two optional arguments after the text"},
      {Function::kDataMatrix,
       "a",
       {"11x11"},
       "Data Matrix: size '11x11' is not an ECC 200 size such as 24x24 or 16x48"},
      {Function::kDataMatrix,
       "a",
       {"1", "2"},
       "Data Matrix takes one optional argument after the text"},
      {Function::kAztec,
       "a",
       {"20"},
       "Aztec: error correction '20' is not 10, 23, 36 or 50 (percent)"},
      {Function::kAztec,
       "a",
       {unprintable},
       "Aztec: error correction '??xxxxxxxxxxxxxxxxxx...' is not 10, 23, 36 or 50 (percent)"},
      {Function::kGs1QrCode,
       "(01)0950600013435",
       {},
       "GS1 QR Code: AI (01) needs 14 digits, got 13"},
      {Function::kGs1DataMatrix,
       "01095060001343528",
       {},
       "GS1 Data Matrix: no AI: the text must start with an AI in brackets, such as (01)"},
      {Function::kGs1DataMatrix,
       "(01)09506000134353",
       {},
       "GS1 Data Matrix: AI (01): the check digit is 2, the text has 3"},
  };
  for (const Refused& c : cases) {
    static Output out;
    const Result result = Encode(c.function, c.text, c.options, out);
    EXPECT_EQ(result.fontString, "");
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.refusal.data()[result.refusal.size()], '\0');
  }
  // Too long for the version asked for: zint's reason, in our words.
  static Output out;
  const Result small = Encode(Function::kQrCode, std::string(30, 'a'), {{"H", "1"}}, out);
  EXPECT_EQ(small.refusal.substr(0, 33), "QR Code: the text does not fit (I");
  const Result tiny = Encode(Function::kDataMatrix, std::string(30, 'a'), {{"10x10"}}, out);
  EXPECT_EQ(tiny.refusal.substr(0, 35), "Data Matrix: the text does not fit ");
}

// The GS1 functions check element strings exactly as GS1128 does, bar the
// GS1-128 limit of 48 data characters.
TEST(Matrix, Gs1ElementStringsCheckedAsGs1128ChecksThem) {
  const char* inputs[] = {
      "(01)12345678901231(10)ABC",  "(01)1234", "(99)x(99)y", "(10)", "(3103)123456", "(17)261331",
      "(01)12345678901231(21)\x01", "(123)4"};
  static Output out;
  for (const char* input : inputs) {
    const std::string gs1128 = EncodeGs1128(input, nullptr).refusal.Text();
    const Result qr = Encode(Function::kGs1QrCode, input, {}, out);
    EXPECT_EQ(std::string(qr.refusal), gs1128.empty() ? "" : "GS1 QR Code: " + gs1128) << input;
  }
  const std::string long90 = "(01)12345678901231(10)" + std::string(20, 'A') + "(21)" +
                             std::string(20, 'B') + "(240)" + std::string(30, 'C');
  EXPECT_TRUE(EncodeGs1128(long90.c_str(), nullptr).Refused());
  EXPECT_EQ(Encode(Function::kGs1DataMatrix, long90, {}, out).refusal, "");
}

// The GS1 check keeps nothing between calls: threads that check element
// strings at once, each with a refusal of its own or a symbol, get what one
// thread alone gets, with no lock.
TEST(Matrix, Gs1FunctionsFromManyThreadsAtOnce) {
  const char* inputs[] = {
      "(01)09501101530003(10)AB-123", "(01)0950110153000",           "(17)151301", "(10)AB#1",
      "(01)09501101530004",           "(01)09501101530003(21)1(21)2"};
  std::vector<std::string> expected;
  for (const char* input : inputs) {
    static Output out;
    const Result result = Encode(Function::kGs1QrCode, input, {}, out);
    expected.emplace_back(result.refusal.empty() ? result.fontString : result.refusal);
  }
  constexpr size_t kThreads = 8;
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const auto out = std::make_unique<Output>();
      for (int round = 0; round < 100; ++round)
        for (size_t k = 0; k < std::size(inputs); ++k) {
          const size_t i = (k + t) % std::size(inputs);
          const Result result = Encode(Function::kGs1QrCode, inputs[i], {}, *out);
          const std::string_view got = result.refusal.empty() ? result.fontString : result.refusal;
          wrong[t] += got != expected[i];
        }
    });
  for (std::thread& thread : threads) thread.join();
  for (size_t t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(MatrixOptions, ReadAsACellShowsThem) {
  EXPECT_EQ(WholeNumber(" 10 "), 10);
  EXPECT_EQ(WholeNumber("10.000"), 10);
  EXPECT_EQ(WholeNumber("10.5"), std::nullopt);
  EXPECT_EQ(WholeNumber("-1"), std::nullopt);
  EXPECT_EQ(WholeNumber(""), std::nullopt);
  EXPECT_EQ(WholeNumber("12345"), std::nullopt);
  EXPECT_EQ(QrErrorCorrection("h"), 4);
  EXPECT_EQ(QrErrorCorrection(" L "), 1);
  EXPECT_EQ(QrErrorCorrection("LM"), std::nullopt);
  EXPECT_EQ(AztecErrorCorrection("36%"), 3);
  EXPECT_EQ(AztecErrorCorrection("10"), 1);
  EXPECT_EQ(AztecErrorCorrection("%"), std::nullopt);
  EXPECT_EQ(DataMatrixSize("10"), 1);
  EXPECT_EQ(DataMatrixSize("144X144"), 24);
  EXPECT_EQ(DataMatrixSize("8 x 18"), 25);
  EXPECT_EQ(DataMatrixSize("16x48"), 30);
  EXPECT_EQ(DataMatrixSize("18x8"), std::nullopt);
  EXPECT_EQ(DataMatrixSize("x"), std::nullopt);
}

}  // namespace
}  // namespace barfont::matrix
