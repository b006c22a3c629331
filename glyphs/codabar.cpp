// Codabar (ANSI/AIM BC3): seven elements per character, four bars and three
// spaces, with a narrow inter-character gap. Data characters sit at their own
// codes; the start "A" and the stop "B" are used for nothing else.
#include <array>

#include "encoders/numeric/numeric.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

// A module is a quarter of a narrow element, so that wide:narrow is 2.25:1,
// the least the standard allows. ":", "/", "." and "+" have three wide bars
// and only narrow spaces; the wider the bars against the spaces, the sooner a
// decoder gives up on them at camera resolution.
constexpr int kNarrow = 4;
constexpr int kWide = 9;
constexpr int kGap = kNarrow;
constexpr int kQuietZone = 10 * kNarrow;

constexpr Glyph Char(char code, std::string_view elements,
                     Layout layout = {.trail = kGap, .symbol = {}}) {
  if (layout.symbol.role == Role::kBlank) layout.symbol = Data(code);
  return MakeGlyph(code, {elements, FirstElement::kBar, kWide, kNarrow}, layout);
}

constexpr std::array<Glyph, 20> kGlyphs = SortedByCode(std::array<Glyph, 20>{
    Char('0', "nnnnnww"),
    Char('1', "nnnnwwn"),
    Char('2', "nnnwnnw"),
    Char('3', "wwnnnnn"),
    Char('4', "nnwnnwn"),
    Char('5', "wnnnnwn"),
    Char('6', "nwnnnnw"),
    Char('7', "nwnnwnn"),
    Char('8', "nwwnnnn"),
    Char('9', "wnnwnnn"),
    Char('-', "nnnwwnn"),
    Char('$', "nnwwnnn"),
    Char(':', "wnnnwnw"),
    Char('/', "wnwnnnw"),
    Char('.', "wnwnwnn"),
    Char('+', "nnwnwnw"),
    Char(kCodabarStart, "nnwwnwn",
         {.lead = kQuietZone, .trail = kGap, .symbol = Marker(Role::kStart, 'A')}),
    Char(kCodabarStop, "nwnwnnw", {.symbol = Marker(Role::kStop, 'B')}),
    BlankGlyph(' ', kQuietZone),
    BlankGlyph(kNoBreakSpace, kQuietZone),
});
static_assert(kGlyphs.size() == 16 + 4, "16 data characters, start, stop, two closing spaces");
static_assert(CodesDistinct(kGlyphs));

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kCodabarFamily = {
    .id = kCodabarId,
    .fontName = "barfont Codabar",
    .barHeight = 40 * kNarrow,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 0.33 / kNarrow,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
