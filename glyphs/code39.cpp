// Code 39 (ISO/IEC 16388): nine elements per character, three of them wide,
// and a narrow inter-character gap. The start/stop character "*" sits at "!",
// the space at "=".
#include <array>

#include "encoders/code39/code39.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

// A module is half a narrow element, so that wide:narrow is 2.5:1, inside
// the standard's 2.2 to 3.0. At 3:1 a wide space is three narrow bars, the
// edge of what a decoder takes for one character of all-narrow bars ("$",
// "/", "+", "%").
constexpr int kNarrow = 2;
constexpr int kWide = 5;
constexpr int kGap = kNarrow;             // inter-character gap, one narrow space
constexpr int kQuietZone = 10 * kNarrow;  // ten narrow elements each side

// "!" opens and closes the symbol, so it cannot carry the leading quiet zone
// (a quiet zone before the stop would end the symbol early for a scanner). The FontString holds no
// blank before its start; the cell around it, or the preview's page, gives it.
constexpr Glyph Char(char code, std::string_view elements, Symbol symbol) {
  return MakeGlyph(static_cast<unsigned char>(code), {elements, FirstElement::kBar, kWide, kNarrow},
                   {.trail = kGap, .symbol = symbol});
}
// A data character drawn at its own code.
constexpr Glyph Char(char code, std::string_view elements) {
  return Char(code, elements, Data(code));
}

constexpr std::array<Glyph, 46> kGlyphs = SortedByCode(std::array<Glyph, 46>{
    Char('0', "nnnwwnwnn"),
    Char('1', "wnnwnnnnw"),
    Char('2', "nnwwnnnnw"),
    Char('3', "wnwwnnnnn"),
    Char('4', "nnnwwnnnw"),
    Char('5', "wnnwwnnnn"),
    Char('6', "nnwwwnnnn"),
    Char('7', "nnnwnnwnw"),
    Char('8', "wnnwnnwnn"),
    Char('9', "nnwwnnwnn"),
    Char('A', "wnnnnwnnw"),
    Char('B', "nnwnnwnnw"),
    Char('C', "wnwnnwnnn"),
    Char('D', "nnnnwwnnw"),
    Char('E', "wnnnwwnnn"),
    Char('F', "nnwnwwnnn"),
    Char('G', "nnnnnwwnw"),
    Char('H', "wnnnnwwnn"),
    Char('I', "nnwnnwwnn"),
    Char('J', "nnnnwwwnn"),
    Char('K', "wnnnnnnww"),
    Char('L', "nnwnnnnww"),
    Char('M', "wnwnnnnwn"),
    Char('N', "nnnnwnnww"),
    Char('O', "wnnnwnnwn"),
    Char('P', "nnwnwnnwn"),
    Char('Q', "nnnnnnwww"),
    Char('R', "wnnnnnwwn"),
    Char('S', "nnwnnnwwn"),
    Char('T', "nnnnwnwwn"),
    Char('U', "wwnnnnnnw"),
    Char('V', "nwwnnnnnw"),
    Char('W', "wwwnnnnnn"),
    Char('X', "nwnnwnnnw"),
    Char('Y', "wwnnwnnnn"),
    Char('Z', "nwwnwnnnn"),
    Char('-', "nwnnnnwnw"),
    Char('.', "wwnnnnwnn"),
    Char(kCode39Space, "nwwnnnwnn", Data(' ')),
    Char('$', "nwnwnwnnn"),
    Char('/', "nwnwnnnwn"),
    Char('+', "nwnnnwnwn"),
    Char('%', "nnnwnwnwn"),
    Char(kCode39StartStop, "nwnnwnwnn", Marker(Role::kStartStop, '*')),
    BlankGlyph(' ', kQuietZone - kGap),  // after the stop's gap: the trailing quiet zone
    BlankGlyph(kNoBreakSpace, kQuietZone - kGap),
});
static_assert(kGlyphs.size() == 43 + 3, "43 characters, start/stop and two closing spaces");
static_assert(CodesDistinct(kGlyphs));
static_assert(WidthOf("nwnnwnwnn", kWide, kNarrow) + kGap == 29, "6 narrow + 3 wide + gap");

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kCode39Family = {
    .id = kCode39Id,
    .fontName = "barfont Code 39",
    .barHeight = 40 * kNarrow,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 0.33 / kNarrow,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
