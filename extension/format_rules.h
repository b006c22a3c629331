// What Format > Barcode sets on a barcode cell: the function its formula
// calls, the font and size of the print size asked for, the row height and
// the column width. No UNO here: extension/format_barcode.cpp applies it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "glyphs/glyphs.h"

namespace barfont::extension::format {

// The barfont function that `formula` calls, in any case, anywhere in it
// (inside IF(...) too), by its Calc name or its stored add-in name
// (ORG.BARFONT.BARCODES.CODE128); the first such call, or nullptr. Text in
// quotes is not looked into.
const FunctionRow* FunctionInFormula(std::u16string_view formula);

// The print size asked for: the narrow bar or module in mm, and for EAN/UPC
// the magnification in percent, which takes its place there. Left out, each
// symbology prints at its nominal size.
struct PrintSize {
  std::optional<double> moduleMm = std::nullopt;
  std::optional<double> magnificationPercent = std::nullopt;
};

inline constexpr double kMinModuleMm = 0.1;
inline constexpr double kMaxModuleMm = 5.0;
inline constexpr double kMinMagnification = 80;  // EAN/UPC, ISO/IEC 15420
inline constexpr double kMaxMagnification = 200;

// Why that print size is refused, or nullptr.
const char* PrintSizeRefusal(const PrintSize& size);

inline constexpr double kMmPerPoint = 25.4 / 72;

struct CellFormat {
  const glyphs::Family* family;
  double fontPoints;  // rounded to where the font prints truest
  double moduleMm;    // the narrow bar or module it gives
};

// The family, font size and module of a barcode cell of `function` at that
// print size (which PrintSizeRefusal accepts). Linear sizes are rounded to
// 0.1 pt; 2D sizes to a multiple of 0.75 pt, a whole number of pixels at
// 96 dpi for every module (a module is half the size). Postnet is always
// printed as mailed: bars 1/8 inch tall.
CellFormat FormatOf(const FunctionRow& function, const PrintSize& size);

// The row height in twips (1/20 pt, Calc's own unit, so that it is exact):
// the font's line height for a linear symbol, `lines` times the font size
// for a 2D one.
long RowTwips(const CellFormat& format, long lines);

// The lines of a cell's FontString: LF-separated for a 2D symbol, else 1.
long LinesOf(std::u16string_view fontString);

// The printed width in mm of the barcode that `fontString` draws, with the
// symbology's quiet zones where the FontString holds less (centred in its
// cell, the blank it lacks on either side is added on both).
double BarcodeWidthMm(const CellFormat& format, std::u16string_view fontString);

// What the print size gives that function, as the dialog shows it:
// "CODE128: 37.4 pt, narrow bar 0.330 mm".
std::string SizeSummary(const FunctionRow& function, const PrintSize& size);

}  // namespace barfont::extension::format
