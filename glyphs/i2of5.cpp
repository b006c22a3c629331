// Interleaved 2 of 5 (ISO/IEC 16390): a pair of digits is one glyph, the
// first digit in the five bars, the second in the five spaces between and
// after them; two of each five elements are wide. Each glyph stands at the
// byte the encoders write for it (encoders/numeric/i2of5_font_bytes.h).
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

constexpr int kWide = 3;  // wide:narrow 3:1
constexpr int kQuietZone = 10;
constexpr int kPairModules = 2 * (3 + 2 * kWide);

constexpr std::array<Glyph, 104> Build() {
  std::array<Glyph, 104> glyphs{};
  for (size_t pair = 0; pair < 100; ++pair)
    glyphs[pair] =
        MakeGlyph(static_cast<unsigned char>(kI2of5PairFontBytes[pair]),
                  {{kPairs[pair].data(), kPairs[pair].size()}, FirstElement::kBar, kWide},
                  {.symbol = Data(static_cast<int>(pair))});
  glyphs[100] =
      MakeGlyph(static_cast<unsigned char>(kI2of5Start), {"nnnn", FirstElement::kBar, kWide},
                {.lead = kQuietZone, .symbol = Marker(Role::kStart)});
  glyphs[101] = MakeGlyph(static_cast<unsigned char>(kI2of5Stop),
                          {"wnn", FirstElement::kBar, kWide}, {.symbol = Marker(Role::kStop)});
  glyphs[102] = BlankGlyph(' ', kQuietZone);
  glyphs[103] = BlankGlyph(kNoBreakSpace, kQuietZone);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 104> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));
static_assert(AdvanceOf(kGlyphs, '!') == kPairModules);

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kI2of5Family = {
    .id = kI2of5Id,
    .fontName = "barfont Interleaved 2 of 5",
    .barHeight = 40,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 0.33,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
