// Code 39 (ISO/IEC 16388): nine elements per character, three of them wide,
// and a narrow inter-character gap. The start/stop character "*" sits at "!",
// the space at "=".
#include <array>

#include "glyphs/builder.h"
#include "glyphs/families.h"

namespace barfont::glyphs {
namespace {

constexpr int kWide = 3;        // wide:narrow 3:1, the most the standard allows
constexpr int kGap = 1;         // inter-character gap, one narrow space
constexpr int kQuietZone = 10;  // ten narrow modules each side

// "!" opens and closes the symbol, so it cannot carry the leading quiet zone
// (ten blank modules before the stop would end the symbol early for a
// scanner). The FontString holds no blank before its start; the cell around
// it, or the preview's page, gives it.
constexpr Glyph Char(char code, std::string_view elements) {
  return MakeGlyph(static_cast<unsigned char>(code), {elements, FirstElement::kBar, kWide},
                   {.trail = kGap});
}

constexpr std::array<Glyph, 45> kGlyphs = SortedByCode(std::array<Glyph, 45>{
    Char('0', "nnnwwnwnn"), Char('1', "wnnwnnnnw"), Char('2', "nnwwnnnnw"),
    Char('3', "wnwwnnnnn"), Char('4', "nnnwwnnnw"), Char('5', "wnnwwnnnn"),
    Char('6', "nnwwwnnnn"), Char('7', "nnnwnnwnw"), Char('8', "wnnwnnwnn"),
    Char('9', "nnwwnnwnn"), Char('A', "wnnnnwnnw"), Char('B', "nnwnnwnnw"),
    Char('C', "wnwnnwnnn"), Char('D', "nnnnwwnnw"), Char('E', "wnnnwwnnn"),
    Char('F', "nnwnwwnnn"), Char('G', "nnnnnwwnw"), Char('H', "wnnnnwwnn"),
    Char('I', "nnwnnwwnn"), Char('J', "nnnnwwwnn"), Char('K', "wnnnnnnww"),
    Char('L', "nnwnnnnww"), Char('M', "wnwnnnnwn"), Char('N', "nnnnwnnww"),
    Char('O', "wnnnwnnwn"), Char('P', "nnwnwnnwn"), Char('Q', "nnnnnnwww"),
    Char('R', "wnnnnnwwn"), Char('S', "nnwnnnwwn"), Char('T', "nnnnwnwwn"),
    Char('U', "wwnnnnnnw"), Char('V', "nwwnnnnnw"), Char('W', "wwwnnnnnn"),
    Char('X', "nwnnwnnnw"), Char('Y', "wwnnwnnnn"), Char('Z', "nwwnwnnnn"),
    Char('-', "nwnnnnwnw"), Char('.', "wwnnnnwnn"), Char('=', "nwwnnnwnn"),  // space
    Char('$', "nwnwnwnnn"), Char('/', "nwnwnnnwn"), Char('+', "nwnnnwnwn"),
    Char('%', "nnnwnwnwn"),
    Char('!', "nwnnwnwnn"),  // start/stop "*"
    BlankGlyph(' ', kQuietZone - kGap),  // after the stop's gap: the trailing quiet zone
});
static_assert(kGlyphs.size() == 43 + 2, "43 characters, start/stop and the closing space");
static_assert(CodesDistinct(kGlyphs));
static_assert(WidthOf("nwnnwnwnn", kWide) + kGap == 16, "6 narrow + 3 wide + gap");

}  // namespace

const Family kCode39Family = {
    .id = "code39",
    .fontName = "barfont Code 39",
    .barHeight = 40,
    .guardHeight = 40,
    .tallHeight = 0,
    .shortHeight = 0,
    .textHeight = 0,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .glyphs = kGlyphs,
};

}  // namespace barfont::glyphs
