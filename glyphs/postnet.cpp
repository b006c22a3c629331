// Postnet (USPS Publication 25): every digit is five bars, two of them tall,
// at a pitch of 22 bars to the inch; the symbol is framed by a tall bar at
// each end, "(" and ")". A module here is 1/88 inch: bars and spaces are two
// modules wide, tall bars 11 high (0.125 in), short bars 4 (0.045 in).
#include <array>
#include <string_view>

#include "encoders/numeric/numeric.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kBarWidth = 2;
constexpr int kPitch = 4;
constexpr int kTall = 11;
constexpr int kShort = 4;
constexpr int kQuietZone = 11;  // the 1/8 inch clear zone

// Tall (1) and short (0) bars of each digit, weights 7 4 2 1 0.
constexpr std::string_view kDigits[] = {
    "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
};
static_assert(std::size(kDigits) == 10);

constexpr Glyph Bars(int code, std::string_view tall, int lead, Symbol symbol) {
  Glyph glyph{};
  glyph.code = static_cast<uint8_t>(code);
  glyph.symbol = symbol;
  int x = lead;
  for (char bar : tall) {
    glyph.bars[glyph.barCount++] = {static_cast<uint8_t>(x), kBarWidth,
                                    bar == '1' ? Height::kTall : Height::kShort};
    x += kPitch;
  }
  glyph.advance = static_cast<uint8_t>(x);
  return glyph;
}

constexpr std::array<Glyph, 14> Build() {
  std::array<Glyph, 14> glyphs{};
  for (int digit = 0; digit < 10; ++digit)
    glyphs[static_cast<size_t>(digit)] = Bars('0' + digit, kDigits[digit], 0, Data(digit));
  glyphs[10] = Bars(kBracketFrameStart, "1", kQuietZone, Marker(Role::kStart));
  glyphs[11] = Bars(kBracketFrameStop, "1", 0, Marker(Role::kStop));
  glyphs[11].advance = kBarWidth;  // the closing space glyph is the clear zone
  glyphs[12] = BlankGlyph(' ', kQuietZone);
  glyphs[13] = BlankGlyph(kNoBreakSpace, kQuietZone);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 14> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kPostnetFamily = {
    .id = kPostnetId,
    .fontName = "barfont Postnet",
    .barHeight = kTall,
    .tallHeight = kTall,
    .shortHeight = kShort,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 25.4 / 88,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
