// The Intelligent Mail barcode (USPS-B-3200): 65 bars of four states at a
// pitch of 22 to the inch. A module here is 1/88 inch: bars 2 modules wide
// (0.023 in) at a pitch of 4; the full bar 12 modules high, the tracker the
// 4 in its middle, ascender and descender 8 each. At a font size of 9.8 pt
// a module is 1/88 inch: the full bar is 0.136 in, the tracker 0.045 in.
// The bytes are the states' letters, "F", "A", "D" and "T"; a space is the
// 1/8 inch clear zone.
#include <array>

#include "encoders/imb/imb.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kBarWidth = 2;
constexpr int kPitch = 4;
constexpr int kFull = 12;
constexpr int kTrackerBottom = 4;
constexpr int kTrackerTop = 8;
constexpr int kClearZone = 11;

constexpr Glyph State(char byte, Height height) {
  Glyph glyph{};
  glyph.code = static_cast<uint8_t>(byte);
  glyph.advance = kPitch;
  glyph.barCount = 1;
  glyph.bars[0] = {0, kBarWidth, height};
  glyph.symbol = Data(static_cast<unsigned char>(byte));
  return glyph;
}

constexpr std::array<Glyph, 6> Build() {
  std::array<Glyph, 6> glyphs = {
      State(kImbFull, Height::kFull),
      State(kImbAscender, Height::kAscender),
      State(kImbDescender, Height::kDescender),
      State(kImbTracker, Height::kTracker),
      BlankGlyph(' ', kClearZone),
      BlankGlyph(kNoBreakSpace, kClearZone),
  };
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 6> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kImbFamily = {
    .id = kImbId,
    .fontName = "barfont Intelligent Mail",
    .barHeight = kFull,
    .trackerBottom = kTrackerBottom,
    .trackerTop = kTrackerTop,
    .leadingQuietZone = kClearZone,
    .trailingQuietZone = kClearZone,
    .moduleMm = 25.4 / 88,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
