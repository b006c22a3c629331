#include "extension/format_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "glyphs/families.h"

namespace barfont::extension::format {
namespace {

// The prefix under which Calc stores and shows the extension's calls.
constexpr std::u16string_view kAddInPrefix = u"ORG.BARFONT.BARCODES.";

constexpr bool IsNameChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'.';
}

constexpr char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

const FunctionRow* FunctionNamed(std::u16string_view name) {
  if (name.size() > kAddInPrefix.size()) {
    bool prefixed = true;
    for (size_t i = 0; i < kAddInPrefix.size(); ++i)
      prefixed = prefixed && Upper(name[i]) == kAddInPrefix[i];
    if (prefixed) name.remove_prefix(kAddInPrefix.size());
  }
  std::string ascii;
  for (const char16_t c : name) {
    if (c > 0x7F) return nullptr;
    ascii.push_back(static_cast<char>(c));
  }
  return FindFunction(ascii);
}

// Family modules to the narrow bar (X) where the family's grid is finer
// than X; 1 elsewhere.
struct FinerGrid {
  std::string_view family;
  int modulesPerX;
};
constexpr std::array<FinerGrid, 3> kFinerGrids = {{
    {glyphs::kCode39Id, 2},   // half a narrow element
    {glyphs::kCodabarId, 4},  // a quarter
    {glyphs::kItf14Id, 2},    // half a narrow bar
}};

int ModulesPerX(const glyphs::Family& family) {
  for (const FinerGrid& grid : kFinerGrids)
    if (grid.family == family.id) return grid.modulesPerX;
  return 1;
}

// GS1 General Specifications, the GS1-128 symbol table of logistic labels:
// X of 0.495 mm nominal.
constexpr double kGs1128NominalMm = 0.495;
constexpr double kEanUpcNominalMm = 0.33;  // 100 % magnification
constexpr double kMatrixStepPoints = 0.75;
constexpr double kLinearStepPoints = 0.1;
constexpr int kLineMarginModules = 2;  // above and below, as fonts/build_font.py draws them
constexpr int kNotdefModules = 10;     // the fonts' box for a character they lack

double RoundedTo(double value, double step) {
  return std::max(step, std::round(value / step) * step);
}

}  // namespace

const FunctionRow* FunctionInFormula(std::u16string_view formula) {
  size_t i = 0;
  while (i < formula.size()) {
    const char16_t c = formula[i];
    if (c == u'"' || c == u'\'') {  // a text, or a quoted sheet name: "" and '' escape
      for (++i; i < formula.size(); ++i) {
        if (formula[i] != c) continue;
        if (i + 1 < formula.size() && formula[i + 1] == c) ++i;
        else break;
      }
      ++i;
      continue;
    }
    if (!IsNameChar(c)) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < formula.size() && IsNameChar(formula[i])) ++i;
    const std::u16string_view name = formula.substr(start, i - start);
    size_t next = i;
    while (next < formula.size() && formula[next] == u' ') ++next;
    // A function of plain text (a Digital Link URI) draws no barcode.
    if (next < formula.size() && formula[next] == u'(')
      if (const FunctionRow* row = FunctionNamed(name); row != nullptr && !row->GivesPlainText())
        return row;
  }
  return nullptr;
}

const char* PrintSizeRefusal(const PrintSize& size) {
  if (size.moduleMm && !(*size.moduleMm >= kMinModuleMm && *size.moduleMm <= kMaxModuleMm))
    return "Module must be 0.1 to 5 mm";
  if (size.magnificationPercent && !(*size.magnificationPercent >= kMinMagnification &&
                                     *size.magnificationPercent <= kMaxMagnification))
    return "Magnification must be 80 to 200 percent";
  return nullptr;
}

CellFormat FormatOf(const FunctionRow& function, const PrintSize& size) {
  const glyphs::Family* family = glyphs::FindFamily(function.glyphFamily);
  const int perX = ModulesPerX(*family);
  double xMm = family->moduleMm * perX;
  if (std::string_view(function.hostName) == "GS1128") xMm = kGs1128NominalMm;
  if (size.moduleMm) xMm = *size.moduleMm;
  if (family->id == glyphs::kEanUpcId && size.magnificationPercent)
    xMm = kEanUpcNominalMm * *size.magnificationPercent / 100;
  // The postal codes print at the post's own bar pitch and heights.
  if (family->id == glyphs::kPostnetId || family->id == glyphs::kImbId) xMm = family->moduleMm;

  const double emModules = static_cast<double>(family->barHeight) / perX;
  const double points = xMm * emModules / kMmPerPoint;
  const double rounded = RoundedTo(points, family->stacked ? kMatrixStepPoints : kLinearStepPoints);
  return {family, rounded, rounded * kMmPerPoint / emModules};
}

long RowTwips(const CellFormat& format, long lines) {
  const glyphs::Family& family = *format.family;
  const double twips = format.fontPoints * 20;
  if (family.stacked) return std::lround(twips * static_cast<double>(lines));
  // ITF-14's bearers stand above and below its bars.
  const int lineModules =
      family.textHeight + family.barHeight + 2 * family.bearerHeight + 2 * kLineMarginModules;
  return static_cast<long>(std::ceil(twips * lineModules / family.barHeight - 1e-9));
}

long LinesOf(std::u16string_view fontString) {
  return 1 + static_cast<long>(std::count(fontString.begin(), fontString.end(), u'\n'));
}

double BarcodeWidthMm(const CellFormat& format, std::u16string_view fontString) {
  const glyphs::Family& family = *format.family;
  const double moduleMm = format.fontPoints * kMmPerPoint / family.barHeight;
  if (family.stacked) {  // the FontString holds the symbol's quiet zone
    size_t widest = 0;
    size_t line = 0;
    for (const char16_t c : fontString) {
      line = c == u'\n' ? 0 : line + 1;
      widest = std::max(widest, line);
    }
    return static_cast<double>(widest) * matrix::kBlockModules * moduleMm;
  }
  long total = 0;
  long firstBar = -1;
  long lastBarEnd = 0;
  for (const char16_t c : fontString) {
    const glyphs::Glyph* glyph =
        c <= 0xFF ? glyphs::FindGlyph(family, static_cast<uint8_t>(c)) : nullptr;
    if (glyph == nullptr) {
      total += kNotdefModules;
      continue;
    }
    for (const glyphs::Bar& bar : glyph->Bars()) {
      if (firstBar < 0) firstBar = total + bar.x;
      lastBarEnd = total + bar.x + bar.width;
    }
    total += glyph->advance;
  }
  if (firstBar < 0) return static_cast<double>(total) * moduleMm;
  const long lacking = std::max(
      {0L, family.leadingQuietZone - firstBar, family.trailingQuietZone - (total - lastBarEnd)});
  return static_cast<double>(total + 2 * lacking) * moduleMm;
}

std::string SizeSummary(const FunctionRow& function, const PrintSize& size) {
  const CellFormat format = FormatOf(function, size);
  const char* what = format.family->stacked                   ? "module"
                     : format.family->id == glyphs::kEanUpcId ? "module"
                                                              : "narrow bar";
  char text[96];
  std::snprintf(text, sizeof text, "%s: %g pt, %s %.3f mm", function.hostName, format.fontPoints,
                what, format.moduleMm);
  return text;
}

}  // namespace barfont::extension::format
