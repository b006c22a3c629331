// Matrix: the glyphs of QR Code, Data Matrix and Aztec. Each glyph is a
// block of 2 x 2 modules, its value the dark ones (encoders/matrix/matrix.h);
// a module column dark in both rows is one full-height bar, so that no seam
// runs through it.
#include <array>

#include "encoders/matrix/matrix.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8;

constexpr Glyph BlockGlyph(int value) {
  Glyph glyph{};
  glyph.code = static_cast<uint8_t>(matrix::kBlockGlyphs[static_cast<size_t>(value)]);
  glyph.advance = matrix::kBlockModules;
  glyph.symbol = {value == 0 ? Role::kBlank : Role::kData, static_cast<uint8_t>(value), 0};
  const bool top[] = {(value & kTopLeft) != 0, (value & kTopRight) != 0};
  const bool bottom[] = {(value & kBottomLeft) != 0, (value & kBottomRight) != 0};
  for (uint8_t x = 0; x < matrix::kBlockModules; ++x) {
    if (!top[x] && !bottom[x]) continue;
    const Height height = top[x] && bottom[x] ? Height::kFull
                          : top[x]            ? Height::kUpper
                                              : Height::kLower;
    Bar* previous = glyph.barCount > 0 ? &glyph.bars[glyph.barCount - 1] : nullptr;
    if (previous != nullptr && previous->height == height && previous->x + previous->width == x)
      ++previous->width;
    else glyph.bars[glyph.barCount++] = {x, 1, height};
  }
  return glyph;
}

constexpr std::array<Glyph, 16> Build() {
  std::array<Glyph, 16> glyphs{};
  for (int value = 0; value < 16; ++value) glyphs[static_cast<size_t>(value)] = BlockGlyph(value);
  return glyphs;
}

// In code order already: '0'-'9' then 'A'-'F'.
constexpr std::array<Glyph, 16> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));
static_assert(kGlyphs[15].barCount == 1 && kGlyphs[15].bars[0].width == 2);

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kMatrixFamily = {
    .id = kMatrixId,
    .fontName = "barfont Matrix",
    .barHeight = matrix::kBlockModules,
    .leadingQuietZone = 0,  // the FontString holds the symbol's quiet zone
    .trailingQuietZone = 0,
    .moduleMm = 0.5,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
    .stacked = true,
};

}  // namespace barfont::glyphs
