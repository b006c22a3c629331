// ITF-14 (GS1): Interleaved 2 of 5 at a wide to narrow ratio of 2.5, within the
// 2.25 to 3.0 GS1 allows, with the quiet zones of 10 X and bearer bars of 5 X
// above and below the bars, across the quiet zones. A module is half the narrow
// element, so that the wide one is a whole number of modules: narrow 2, wide 5.
// The pair bytes are those of the Interleaved 2 of 5 font
// (encoders/numeric/i2of5_font_bytes.h); byte 203 draws the left quiet zone and
// the start, byte 204 the stop and the right quiet zone.
//
// Two families draw the same FontStrings: barfont ITF-14 with the bearers
// above and below, barfont ITF-14 Frame with the vertical bearers too, at
// the outer ends of the quiet zones, which GS1 asks for where the symbol is
// printed straight onto corrugated board.
#include <array>
#include <string_view>

#include "encoders/numeric/i2of5_font_bytes.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/i2of5_elements.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

using i2of5_elements::kPairs;

constexpr int kNarrow = 2;
constexpr int kWide = 5;
static_assert(kWide * 100 >= 225 * kNarrow && kWide * 100 <= 300 * kNarrow);
constexpr int kQuietZone = 10 * kNarrow;
constexpr int kBearer = 5 * kNarrow;
constexpr int kBarHeight = 32 * kNarrow;  // 32 X: 32.5 mm at the largest X, 1.016 mm
constexpr int kPairModules = 2 * (3 * kNarrow + 2 * kWide);

// The frame adds a vertical bearer outside each quiet zone.
template <bool kFramed>
constexpr std::array<Glyph, 104> Build() {
  constexpr int frame = kFramed ? kBearer : 0;
  std::array<Glyph, 104> glyphs{};
  for (size_t pair = 0; pair < 100; ++pair)
    glyphs[pair] =
        MakeGlyph(static_cast<unsigned char>(kI2of5PairFontBytes[pair]),
                  {{kPairs[pair].data(), kPairs[pair].size()}, FirstElement::kBar, kWide, kNarrow},
                  {.symbol = Data(static_cast<int>(pair))});
  Glyph start = MakeGlyph(static_cast<unsigned char>(kI2of5Start),
                          {"nnnn", FirstElement::kBar, kWide, kNarrow},
                          {.lead = frame + kQuietZone, .symbol = Marker(Role::kStart)});
  Glyph stop =
      MakeGlyph(static_cast<unsigned char>(kI2of5Stop), {"wnn", FirstElement::kBar, kWide, kNarrow},
                {.trail = kQuietZone + frame, .symbol = Marker(Role::kStop)});
  if (kFramed) {
    // The frame goes first and last, in x order, as the font build wants.
    for (size_t i = start.barCount; i > 0; --i) start.bars[i] = start.bars[i - 1];
    start.bars[0] = {0, kBearer, Height::kFrame};
    ++start.barCount;
    stop.bars[stop.barCount++] = {static_cast<uint8_t>(stop.advance - kBearer), kBearer,
                                  Height::kFrame};
  }
  glyphs[100] = start;
  glyphs[101] = stop;
  glyphs[102] = BlankGlyph(' ', kQuietZone);
  glyphs[103] = BlankGlyph(kNoBreakSpace, kQuietZone);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 104> kGlyphs = Build<false>();
constexpr std::array<Glyph, 104> kFramedGlyphs = Build<true>();
static_assert(CodesDistinct(kGlyphs) && CodesDistinct(kFramedGlyphs));
static_assert(AdvanceOf(kGlyphs, '!') == kPairModules);
static_assert(AdvanceOf(kFramedGlyphs, 203) == AdvanceOf(kGlyphs, 203) + kBearer);

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kItf14Family = {
    .id = kItf14Id,
    .fontName = "barfont ITF-14",
    .barHeight = kBarHeight,
    .bearerHeight = kBearer,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 1.016 / kNarrow,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

const Family kItf14FrameFamily = {
    .id = kItf14FrameId,
    .fontName = "barfont ITF-14 Frame",
    .barHeight = kBarHeight,
    .bearerHeight = kBearer,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 1.016 / kNarrow,
    .glyphs = kFramedGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
