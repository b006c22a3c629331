// The 2D FontStrings read back by real decoders: FontString -> the preview
// drawn from the matrix glyph table (glyphs::SvgOf) -> PNG (rsvg-convert)
// -> zbarimg (QR Code), our ZXing reader (all three) and dmtxread (Data
// Matrix), each of which must report the text, UTF-8 as typed, GS1 element
// strings as GS1 content with their separators. Exits with 77 (skipped)
// when a program is missing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "encoders/matrix/matrix.h"
#include "glyphs/glyphs.h"
#include "tests/scan/tools.h"

namespace barfont::scan {
namespace {

using matrix::Function;

constexpr int kSkipped = 77;
// 0.5 mm modules at 5 and at about 5.9 pixels.
constexpr int kDpis[] = {254, 300};
constexpr int kJobs = 4;
constexpr char kGs = '\x1d';

struct Tools {
  std::string rsvgConvert, zbarimg, zxingReader, dmtxread;
};
Tools gTools;
std::filesystem::path gWorkDir;

enum Reader : unsigned { kZbar = 1, kZxing = 2, kDmtx = 4 };

struct Case {
  Function function;
  std::string text;
  std::vector<std::string> options;
  unsigned readers;
  std::string expected;  // "" : the text itself
  bool gs1Content = false;
};

std::string Shown(const std::string& bytes) {
  std::string out;
  for (const char byte : bytes.substr(0, 60)) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127) {
      out += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02x>", c);
      out += hex;
    }
  }
  return "\"" + out + (bytes.size() > 60 ? "...\"" : "\"");
}

const char* kPayloads[] = {
    "hello",
    "Hello, World! 0123456789 ~!@#$%^&*()_+{}|:<>?",
    "Καλημέρα κόσμε",
    "Съешь же ещё этих мягких французских булок",
    "日本語のテキストです",
    "Grüße, café, naïve; 𝄞 and 😀",
    "https://example.org/path?q=1&r=%C3%A4#frag",
    "https://id.gs1.org/01/09506000134352/10/AB-123",
    "https://id.gs1.org/01/09506000134352/10/AB-123/21/12345?17=261231",
};

// Random text of ASCII, Greek, Cyrillic, kana, kanji and astral characters.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> pieces = {"a", "Z", "7",  " ",  "-",  "/", "~", "α", "Ω",
                                                  "ж", "Я", "の", "テ", "語", "€", "😀", "𝄞"};
  std::string text;
  const size_t length = 1 + random() % 120;
  for (size_t i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
  return text;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const char* payload : kPayloads) {
    cases.push_back({Function::kQrCode, payload, {}, kZbar | kZxing, ""});
    cases.push_back({Function::kDataMatrix, payload, {}, kZxing, ""});
    cases.push_back({Function::kAztec, payload, {}, kZxing, ""});
  }
  cases.push_back({Function::kQrCode, "HIGH 10", {"H", "10"}, kZbar | kZxing, ""});
  cases.push_back({Function::kQrCode, "Ünïcödé at level Q", {"Q"}, kZbar | kZxing, ""});
  cases.push_back({Function::kDataMatrix, "hello, rectangle", {"16x48"}, kZxing | kDmtx, ""});
  cases.push_back({Function::kDataMatrix, "ASCII only", {}, kZxing | kDmtx, ""});
  cases.push_back({Function::kAztec, "half of it error correction", {"50"}, kZxing, ""});
  // The largest symbol each takes: QR Code version 40, Data Matrix 144 x
  // 144, Aztec of 32 layers.
  cases.push_back({Function::kQrCode, std::string(7089, '8'), {}, kZbar | kZxing, ""});
  cases.push_back({Function::kQrCode, std::string(2953, 'x'), {"L"}, kZbar | kZxing, ""});
  // dmtxread (libdmtx 0.7) misreads 144 x 144, even zint's own picture of
  // it (3,112 of these 3,116 digits); ZXing reads it. dmtxread reads the
  // size below.
  cases.push_back({Function::kDataMatrix, std::string(3116, '3'), {}, kZxing, ""});
  cases.push_back({Function::kDataMatrix, std::string(2335, 'Q'), {}, kZxing, ""});
  cases.push_back({Function::kDataMatrix, std::string(2000, '5'), {"132x132"}, kZxing | kDmtx, ""});
  cases.push_back({Function::kAztec, std::string(3835, '6'), {}, kZxing, ""});
  cases.push_back({Function::kAztec, std::string(4483, '1'), {"10"}, kZxing, ""});
  // GS1: the check's element strings, read with FNC1 as GS between an
  // element of variable length and the next.
  const std::string elements = "(01)09506000134352(10)AB-123(17)261231";
  const std::string read = std::string("010950600013435210AB-123") + kGs + "17261231";
  cases.push_back({Function::kGs1QrCode, elements, {}, kZbar | kZxing, read, true});
  cases.push_back({Function::kGs1QrCode,
                   "(00)095060001343528099",
                   {"H"},
                   kZbar | kZxing,
                   "00095060001343528099",
                   true});
  cases.push_back({Function::kGs1DataMatrix, elements, {}, kZxing, read, true});
  cases.push_back({Function::kGs1DataMatrix,
                   "(01)09506000134352(21)A1B2C3(240)PART-77",
                   {},
                   kZxing,
                   std::string("010950600013435221A1B2C3") + kGs + "240PART-77",
                   true});
  std::mt19937 random(20261224);
  for (int i = 0; i < 12; ++i) {
    cases.push_back({Function::kQrCode, RandomText(random), {}, kZbar | kZxing, ""});
    cases.push_back({Function::kDataMatrix, RandomText(random), {}, kZxing, ""});
    cases.push_back({Function::kAztec, RandomText(random), {}, kZxing, ""});
  }
  return cases;
}

const char* ZxingType(Function function) {
  switch (function) {
    case Function::kQrCode:
    case Function::kGs1QrCode: return "QRCode";
    case Function::kDataMatrix:
    case Function::kGs1DataMatrix: return "DataMatrix";
    case Function::kAztec: return "Aztec";
  }
  return "";
}

bool IsAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// zbarimg's XML gives the GS1 modifier, but mangles bytes above 127 in its
// base64 (0.23.92): such a text is read again with --raw, image by image.
std::string ZbarRaw(const std::string& png) {
  const std::optional<std::string> out =
      Capture({gTools.zbarimg, "--nodbus", "-q", "--raw", "-Sdisable", "-Sqrcode.enable", png});
  if (!out || out->empty()) return "";
  return out->substr(0, out->size() - 1);  // the line feed after the symbol
}

class MatrixScan : public testing::TestWithParam<int> {};

TEST_P(MatrixScan, EveryPayloadReadsAsTyped) {
  const int dpi = GetParam();
  const std::vector<Case> cases = Cases();
  const glyphs::Family& family = *glyphs::FindFamily("matrix");
  std::vector<std::string> svgs, pngs;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::vector<std::string_view> options(c.options.begin(), c.options.end());
    static matrix::Output out;
    const matrix::Result result = matrix::Encode(c.function, c.text, options, out);
    ASSERT_EQ(result.refusal, "") << Shown(c.text);
    const std::string svg =
        (gWorkDir / ("case" + std::to_string(i) + "-" + std::to_string(dpi) + ".svg")).string();
    std::ofstream(svg) << glyphs::SvgOf(family, result.fontString);
    svgs.push_back(svg);
    pngs.push_back(svg.substr(0, svg.size() - 4) + ".png");
  }
  ASSERT_TRUE(SvgsToPngs(gTools.rsvgConvert, svgs, dpi, kJobs));

  std::vector<std::string> qrPngs, dmtxPngs;
  for (size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].readers & kZbar) qrPngs.push_back(pngs[i]);
  }
  const std::optional<Decoded> zbar = DecodeWithZbar(gTools.zbarimg, {"qrcode.enable"}, qrPngs);
  ASSERT_TRUE(zbar.has_value());
  const std::optional<Decoded> zxing = DecodeWithZxing(
      gTools.zxingReader, {"--formats", "QRCode,DataMatrix,Aztec", "--content-type"}, pngs);
  ASSERT_TRUE(zxing.has_value());

  int reads = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string expected = c.expected.empty() ? c.text : c.expected;
    SCOPED_TRACE(pngs[i] + " " + Shown(c.text));
    if (c.readers & kZbar) {
      const std::vector<Symbol>& symbols =
          zbar->count(pngs[i]) ? zbar->at(pngs[i]) : std::vector<Symbol>{};
      ASSERT_EQ(symbols.size(), 1u) << "zbar";
      EXPECT_EQ(symbols[0].type, "QR-Code");
      const std::string text = IsAscii(expected) ? symbols[0].text : ZbarRaw(pngs[i]);
      EXPECT_EQ(text, expected) << "zbar read " << Shown(text);
      EXPECT_EQ(symbols[0].modifiers.find("GS1") != std::string::npos, c.gs1Content) << "zbar";
      ++reads;
    }
    if (c.readers & kZxing) {
      const std::vector<Symbol>& symbols =
          zxing->count(pngs[i]) ? zxing->at(pngs[i]) : std::vector<Symbol>{};
      ASSERT_EQ(symbols.size(), 1u) << "ZXing";
      EXPECT_EQ(symbols[0].type,
                std::string(ZxingType(c.function)) + (c.gs1Content ? " GS1" : " Text"))
          << "ZXing";
      EXPECT_EQ(symbols[0].text, expected) << "ZXing read " << Shown(symbols[0].text);
      ++reads;
    }
    if (c.readers & kDmtx) {
      // dmtxread, one image at a time, the first symbol it finds.
      const std::optional<std::string> read =
          Capture({gTools.dmtxread, "-N1", "-m", "20000", pngs[i]});
      ASSERT_TRUE(read.has_value()) << "dmtxread";
      EXPECT_EQ(*read, expected) << "dmtxread read " << Shown(*read);
      ++reads;
    }
  }
  std::printf("%d dpi: %zu symbols, %d reads\n", dpi, cases.size(), reads);
}

INSTANTIATE_TEST_SUITE_P(Dpi, MatrixScan, testing::ValuesIn(kDpis));

}  // namespace
}  // namespace barfont::scan

int main(int argc, char** argv) {
  using barfont::scan::gTools;
  testing::InitGoogleTest(&argc, argv);
  gTools = {barfont::scan::FindProgram("rsvg-convert"), barfont::scan::FindProgram("zbarimg"),
            BARFONT_ZXING_READER, barfont::scan::FindProgram("dmtxread")};
  for (const auto& [tool, package] :
       {std::pair{gTools.rsvgConvert, "librsvg2-bin"}, std::pair{gTools.zbarimg, "zbar-tools"},
        std::pair{gTools.zxingReader, "libzxing-dev and libpng-dev"},
        std::pair{gTools.dmtxread, "dmtx-utils"}}) {
    if (tool.empty()) {
      std::printf("skipped: a decoder or rsvg-convert is missing (scripts/deps installs %s)\n",
                  package);
      return barfont::scan::kSkipped;
    }
  }
  char dir[] = "/tmp/barfont-matrix-scan-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  barfont::scan::gWorkDir = dir;
  const int status = RUN_ALL_TESTS();
  if (status == 0) std::filesystem::remove_all(dir);
  else std::printf("images kept in %s\n", dir);
  return status;
}
