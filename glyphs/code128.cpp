// Code 128 (ISO/IEC 15417): each symbol character is three bars and three
// spaces over 11 modules, the stop four bars over 13. Each value's glyph
// stands at the byte the encoders write for it (Code128FontByte).
#include <array>
#include <string_view>

#include "encoders/code128/code128_rules.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kQuietZone = 10;
constexpr int kSymbolModules = 11;
constexpr int kStopModules = 13;
constexpr int kStart = Code128ValueOf(kCode128StartA);  // Start A, B and C follow
constexpr int kStop = Code128ValueOf(kCode128Stop);
static_assert(kStart == 103 && kStop == 106);

// Element widths, bar first, by symbol value (the standard's table).
constexpr std::string_view kWidths[] = {
    "212222", "222122", "222221",  "121223", "121322", "131222", "122213", "122312",  // 0
    "132212", "221213", "221312",  "231212", "112232", "122132", "122231", "113222",  // 8
    "123122", "123221", "223211",  "221132", "221231", "213212", "223112", "312131",  // 16
    "311222", "321122", "321221",  "312212", "322112", "322211", "212123", "212321",  // 24
    "232121", "111323", "131123",  "131321", "112313", "132113", "132311", "211313",  // 32
    "231113", "231311", "112133",  "112331", "132131", "113123", "113321", "133121",  // 40
    "313121", "211331", "231131",  "213113", "213311", "213131", "311123", "311321",  // 48
    "331121", "312113", "312311",  "332111", "314111", "221411", "431111", "111224",  // 56
    "111422", "121124", "121421",  "141122", "141221", "112214", "112412", "122114",  // 64
    "122411", "142112", "142211",  "241211", "221114", "413111", "241112", "134111",  // 72
    "111242", "121142", "121241",  "114212", "124112", "124211", "411212", "421112",  // 80
    "421211", "212141", "214121",  "412121", "111143", "111341", "131141", "114113",  // 88
    "114311", "411113", "411311",  "113141", "114131", "311141", "411131", "211412",  // 96
    "211214", "211232", "2331112",                                                    // 104
};
static_assert(std::size(kWidths) == 107, "values 0 to 106");

constexpr bool WidthsAddUp() {
  for (int value = 0; value < kStop; ++value)
    if (WidthOf(kWidths[value]) != kSymbolModules || kWidths[value].size() != 6) return false;
  return WidthOf(kWidths[kStop]) == kStopModules;
}
static_assert(WidthsAddUp());

// The start characters open the symbol and nothing else, so they carry the
// leading quiet zone.
constexpr std::array<Glyph, 109> Build() {
  std::array<Glyph, 109> glyphs{};
  for (int value = 0; value <= kStop; ++value)
    glyphs[static_cast<size_t>(value)] =
        MakeGlyph(Code128FontByte(value), {kWidths[value]},
                  {.lead = value >= kStart && value < kStop ? kQuietZone : 0,
                   .symbol = value == kStop    ? Marker(Role::kStop, value)
                             : value >= kStart ? Marker(Role::kStart, value)
                                               : Data(value)});
  glyphs[107] = BlankGlyph(' ', kQuietZone);
  glyphs[108] = BlankGlyph(kNoBreakSpace, kQuietZone);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 109> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kCode128Family = {
    .id = kCode128Id,
    .fontName = "barfont Code 128",
    .barHeight = 40,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 0.33,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
