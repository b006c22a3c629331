// MSI (modified Plessey): every digit is its four bits, most significant
// first; a 0 bit is a narrow bar and a wide space, a 1 bit a wide bar and a
// narrow space. The start "(" is a wide bar and a narrow space, the stop ")"
// a narrow bar, a wide space and a narrow bar.
#include <array>
#include <string_view>

#include "encoders/numeric/numeric.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kWide = 2;  // wide:narrow 2:1
constexpr int kQuietZone = 12;
constexpr int kDigitModules = 4 * (1 + kWide);

constexpr std::array<char, 8> Bits(int digit) {
  std::array<char, 8> elements{};
  for (size_t bit = 0; bit < 4; ++bit) {
    const bool one = (digit >> (3 - bit)) & 1;
    elements[2 * bit] = one ? 'w' : 'n';
    elements[2 * bit + 1] = one ? 'n' : 'w';
  }
  return elements;
}

constexpr std::array<std::array<char, 8>, 10> Digits() {
  std::array<std::array<char, 8>, 10> digits{};
  for (int digit = 0; digit < 10; ++digit) digits[static_cast<size_t>(digit)] = Bits(digit);
  return digits;
}
constexpr std::array<std::array<char, 8>, 10> kDigits = Digits();

constexpr std::array<Glyph, 14> Build() {
  std::array<Glyph, 14> glyphs{};
  for (size_t digit = 0; digit < 10; ++digit)
    glyphs[digit] =
        MakeGlyph('0' + static_cast<int>(digit),
                  {{kDigits[digit].data(), kDigits[digit].size()}, FirstElement::kBar, kWide},
                  {.symbol = Data(static_cast<int>(digit))});
  glyphs[10] = MakeGlyph(kBracketFrameStart, {"wn", FirstElement::kBar, kWide},
                         {.lead = kQuietZone, .symbol = Marker(Role::kStart)});
  glyphs[11] = MakeGlyph(kBracketFrameStop, {"nwn", FirstElement::kBar, kWide},
                         {.symbol = Marker(Role::kStop)});
  glyphs[12] = BlankGlyph(' ', kQuietZone);
  glyphs[13] = BlankGlyph(kNoBreakSpace, kQuietZone);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, 14> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));
static_assert(AdvanceOf(kGlyphs, '1') == kDigitModules);

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kMsiFamily = {
    .id = kMsiId,
    .fontName = "barfont MSI",
    .barHeight = 40,
    .leadingQuietZone = kQuietZone,
    .trailingQuietZone = kQuietZone,
    .moduleMm = 0.33,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
