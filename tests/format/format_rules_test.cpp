// What Format > Barcode reads from a formula and sets on its cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "extension/format_rules.h"

namespace barfont::extension::format {
namespace {

const FunctionRow& Row(const char* name) { return *FindFunction(name); }

TEST(FormatFunctionInFormula, FindsTheCallAnywhereButInTexts) {
  const struct {
    std::u16string formula;
    const char* function;  // nullptr: none
  } cases[] = {
      {u"=ORG.BARFONT.BARCODES.CODE128(A1)", "CODE128"},
      {u"=IF(A1=\"\";\"\";org.barfont.Barcodes.qrcode(A1;\"H\"))", "QRCODE"},
      {u"=code39(A1)", "CODE39"},
      {u"=CONCATENATE(\"x\";Ean8 (A1))", "EAN8"},
      {u"=IF(LEN(A1)>3;GS1128(A1);UPCA(A1))", "GS1128"},
      {u"=LEN(A1)", nullptr},
      {u"=IF(A1=\"CODE128(x)\";1;2)", nullptr},
      {u"=IF(A1=\"a\"\"CODE128(\";1;2)", nullptr},
      {u"='CODE39(x'.A1", nullptr},
      {u"=CODE128+1", nullptr},  // a named range of that name
      {u"=MYCODE128(A1)", nullptr},
      {u"=OTHER.ADDIN.CODE128(A1)", nullptr},
      {u"=ORG.BARFONT.BARCODES.(A1)", nullptr},
      {u"=\"unclosed CODE128(", nullptr},
      {u"", nullptr},
      {u"=CÓDE128(A1)", nullptr},
  };
  for (const auto& c : cases) {
    const FunctionRow* found = FunctionInFormula(c.formula);
    const std::string formula(c.formula.begin(), c.formula.end());
    if (c.function == nullptr) EXPECT_EQ(found, nullptr) << formula;
    else if (found == nullptr) ADD_FAILURE() << formula << " finds no function";
    else EXPECT_STREQ(found->hostName, c.function) << formula;
  }
}

TEST(FormatPrintSize, NominalSizesAndWhatIsAskedForRounded) {
  const struct {
    const char* function;
    PrintSize size;
    double points;
    const char* font;
  } cases[] = {
      // Narrow bar S/40 pt: 0.33 mm is 37.4 pt, 0.25 mm 28.3 pt, 0.5 mm 56.7 pt.
      {"CODE128", {}, 37.4, "barfont Code 128"},
      {"CODE39", {}, 37.4, "barfont Code 39"},
      {"CODABAR", {.moduleMm = 0.25}, 28.3, "barfont Codabar"},
      {"I2OF5", {.moduleMm = 0.5}, 56.7, "barfont Interleaved 2 of 5"},
      {"MSI", {.magnificationPercent = 150}, 37.4, "barfont MSI"},  // EAN/UPC's alone
      // GS1-128 on logistic labels: X 0.495 mm.
      {"GS1128", {}, 56.1, "barfont Code 128"},
      // EAN/UPC module S/60 pt: 100 % is 0.33 mm, 80 % 0.264 mm, 200 % 0.66 mm.
      {"EAN13", {}, 56.1, "barfont EAN UPC"},
      {"UPCA", {.magnificationPercent = 80}, 44.9, "barfont EAN UPC"},
      {"EAN8", {.moduleMm = 0.25, .magnificationPercent = 200}, 112.3, "barfont EAN UPC"},
      {"EAN8", {.moduleMm = 0.33}, 56.1, "barfont EAN UPC"},
      // Postnet as mailed, whatever is asked.
      {"POSTNET", {.moduleMm = 0.5}, 9, "barfont Postnet"},
      // 2D: module S/2, at multiples of 0.75 pt.
      {"QRCODE", {}, 3, "barfont Matrix"},
      {"DATAMATRIX", {.moduleMm = 1}, 6, "barfont Matrix"},
      {"AZTEC", {.moduleMm = 0.1}, 0.75, "barfont Matrix"},
  };
  for (const auto& c : cases) {
    const CellFormat format = FormatOf(Row(c.function), c.size);
    EXPECT_NEAR(format.fontPoints, c.points, 1e-9) << c.function;
    EXPECT_EQ(format.family->fontName, c.font) << c.function;
  }
  // What the rounded size prints: within 0.25 % of the linear module asked
  // for, from 20 pt up.
  EXPECT_NEAR(FormatOf(Row("CODE128"), {.moduleMm = 0.33}).moduleMm, 0.33, 0.33 * 0.0025);
  EXPECT_NEAR(FormatOf(Row("CODE39"), {.moduleMm = 0.19}).moduleMm, 0.19, 0.19 * 0.0025);
  EXPECT_NEAR(FormatOf(Row("QRCODE"), {}).moduleMm, 1.5 * kMmPerPoint, 1e-12);
}

TEST(FormatPrintSize, TheDialogsSummary) {
  EXPECT_EQ(SizeSummary(Row("CODE128"), {}), "CODE128: 37.4 pt, narrow bar 0.330 mm");
  EXPECT_EQ(SizeSummary(Row("UPCA"), {.magnificationPercent = 80}),
            "UPCA: 44.9 pt, module 0.264 mm");
  EXPECT_EQ(SizeSummary(Row("QRCODE"), {}), "QRCODE: 3 pt, module 0.529 mm");
}

TEST(FormatPrintSize, RefusesSizesOutOfRange) {
  EXPECT_EQ(PrintSizeRefusal({}), nullptr);
  EXPECT_EQ(PrintSizeRefusal({.moduleMm = 0.1, .magnificationPercent = 200}), nullptr);
  EXPECT_EQ(PrintSizeRefusal({.moduleMm = 5, .magnificationPercent = 80}), nullptr);
  for (const double mm : {0.0, -1.0, 0.09, 5.01, std::nan(""), HUGE_VAL})
    EXPECT_NE(PrintSizeRefusal({.moduleMm = mm}), nullptr) << mm;
  for (const double percent : {0.0, 79.9, 200.1, std::nan("")})
    EXPECT_NE(PrintSizeRefusal({.magnificationPercent = percent}), nullptr) << percent;
}

TEST(FormatRowHeight, TheFontsLineOrTheLinesTimesTheSize) {
  // A linear font's line: 2 modules above the bars and 2 below the
  // baseline; EAN/UPC's digits stand 9 modules below the bars.
  EXPECT_EQ(RowTwips(FormatOf(Row("CODE128"), {.moduleMm = 40 * kMmPerPoint / 40}), 1), 44 * 20);
  const CellFormat ean = FormatOf(Row("EAN13"), {.moduleMm = kMmPerPoint});  // 60 pt
  EXPECT_EQ(RowTwips(ean, 1), 73 * 20);
  EXPECT_EQ(RowTwips(FormatOf(Row("POSTNET"), {}), 1), 9 * 15 * 20 / 11 + 1);  // 12.27 pt up
  EXPECT_EQ(RowTwips(FormatOf(Row("QRCODE"), {}), 15), 15 * 3 * 20);
  EXPECT_EQ(LinesOf(u""), 1);
  EXPECT_EQ(LinesOf(u"00\n00\n00"), 3);
}

TEST(FormatColumnWidth, TheBarcodeWithItsQuietZones) {
  // 40 pt: a Code 128 module is 1 pt. Start 11 with its 10-module quiet
  // zone, five symbols of 11, check 11, stop 13, closing space 10.
  const CellFormat code128 = FormatOf(Row("CODE128"), {.moduleMm = kMmPerPoint});
  EXPECT_NEAR(BarcodeWidthMm(code128, u"\u00ccHellol\u00ce\u00a0"), 110 * kMmPerPoint, 1e-9);
  // The same without its closing space: the 10 modules it lacks are added on
  // both sides, as the cell centres it.
  EXPECT_NEAR(BarcodeWidthMm(code128, u"\u00ccHellol\u00ce"), 120 * kMmPerPoint, 1e-9);
  // A character the font lacks draws its 10-module box.
  EXPECT_NEAR(BarcodeWidthMm(code128, u"\u20ac"), 10 * kMmPerPoint, 1e-9);
  EXPECT_EQ(BarcodeWidthMm(code128, u""), 0);
  // Code 39 holds no quiet zone before its first bar: 10 narrow bars (20
  // of its half-bar modules) each side. "!" is its start and stop, 29
  // modules with the 2-module gap after it, as every character.
  const CellFormat code39 = FormatOf(Row("CODE39"), {.moduleMm = 2 * kMmPerPoint});  // 80 pt
  EXPECT_NEAR(BarcodeWidthMm(code39, u"!A!"), (3 * 29 + 2 * 20) * kMmPerPoint, 1e-9);
  // Its closing space gives the trailing zone; centred, the 20 modules
  // lacking before it are still added on both sides.
  EXPECT_NEAR(BarcodeWidthMm(code39, u"!A! "), (3 * 29 + 18 + 2 * 20) * kMmPerPoint, 1e-9);
  // 2D: the widest line, 2 modules a glyph, its quiet zone inside.
  const CellFormat qr = FormatOf(Row("QRCODE"), {});  // 3 pt, a module 1.5 pt
  EXPECT_NEAR(BarcodeWidthMm(qr, u"00\n0F0\n0"), 3 * 3 * kMmPerPoint, 1e-9);
}

}  // namespace
}  // namespace barfont::extension::format
