// EAN/UPC (ISO/IEC 15420): one font for EAN-13, UPC-A, UPC-E, EAN-8 and the
// two- and five-digit add-ons. Every digit is two bars and two spaces over 7 modules,
// in number set A (odd parity, space first), set B (even parity, set A's
// widths mirrored) or set C (set A's widths, bar first).
//
// Each glyph stands at the byte the encoders write for it
// (encoders/eanupc/ean_font_bytes.h): the digits in sets A, B and C, readable,
// as UPC-A's first (set A with guard bars) and check digit (set C with guard
// bars) and in the add-on's sets A and B; the guards (UPC-E's end guard of
// its own) and the add-on's marks. UPC-E draws its number system and check
// digit as the readable digits outside its guards, as UPC-A does.
#include <array>
#include <string_view>

#include "encoders/eanupc/ean_font_bytes.h"
#include "glyphs/builder.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

constexpr int kDigitModules = 7;

// The readable digit stands in the quiet zone, left of an EAN-13 and at both
// ends of a UPC-A: its blank is the 11 modules EAN-13 asks for on its left,
// more than the 9 of UPC-A; after a UPC-A it also makes the 9 to 12 module gap
// before an add-on.
constexpr int kReadableModules = 11;
constexpr int kLeadingQuietZone = 11;  // EAN-13; UPC-A 9, EAN-8 7
constexpr int kTrailingQuietZone = 7;  // EAN-13 and EAN-8; UPC-A 9, add-ons 5
static_assert(kReadableModules >= kLeadingQuietZone);
// The closing space, and the space before an EAN-13 add-on: EAN-13 and EAN-8
// ask for 7 blank modules on the right, an add-on for 7 to 12 before it and 5
// after it.
constexpr int kSpaceModules = 9;
static_assert(kSpaceModules >= kTrailingQuietZone);

constexpr std::string_view kSetA[] = {
    "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112",
};
static_assert(std::size(kSetA) == 10);

constexpr std::array<char, 4> Mirrored(std::string_view widths) {
  return {widths[3], widths[2], widths[1], widths[0]};
}

constexpr std::array<std::array<char, 4>, 10> SetB() {
  std::array<std::array<char, 4>, 10> set{};
  for (size_t digit = 0; digit < 10; ++digit) set[digit] = Mirrored(kSetA[digit]);
  return set;
}
constexpr std::array<std::array<char, 4>, 10> kSetB = SetB();

constexpr Pattern SetAPattern(size_t digit) { return {kSetA[digit], FirstElement::kSpace}; }
constexpr Pattern SetBPattern(size_t digit) {
  return {{kSetB[digit].data(), kSetB[digit].size()}, FirstElement::kSpace};
}
constexpr Pattern SetCPattern(size_t digit) { return {kSetA[digit], FirstElement::kBar}; }

constexpr size_t kGlyphCount = 8 * 10 + 7;

constexpr std::array<Glyph, kGlyphCount> Build() {
  std::array<Glyph, kGlyphCount> glyphs{};
  size_t at = 0;
  for (size_t digit = 0; digit < 10; ++digit) {
    const ean_font_bytes::DigitFontBytes& bytes = ean_font_bytes::kDigitFontBytes[digit];
    const ean_font_bytes::AddOnFontBytes& addOn = ean_font_bytes::kAddOnFontBytes[digit];
    const int d = static_cast<int>(digit);
    const char text = static_cast<char>('0' + d);
    const auto shown = [&](char set) { return Layout{.text = text, .symbol = Data(d, set)}; };
    const auto guard = [&](char set) {
      return Layout{.height = Height::kGuard, .symbol = Data(d, set)};
    };
    glyphs[at++] = MakeGlyph(bytes.setA, SetAPattern(digit), shown('A'));
    glyphs[at++] = MakeGlyph(bytes.setB, SetBPattern(digit), shown('B'));
    glyphs[at++] = MakeGlyph(bytes.setC, SetCPattern(digit), shown('C'));
    glyphs[at++] = BlankGlyph(bytes.readable, kReadableModules, text);
    glyphs[at++] = MakeGlyph(bytes.upcFirst, SetAPattern(digit), guard('A'));
    glyphs[at++] = MakeGlyph(bytes.upcCheck, SetCPattern(digit), guard('C'));
    glyphs[at++] = MakeGlyph(addOn.setA, SetAPattern(digit), shown('A'));
    glyphs[at++] = MakeGlyph(addOn.setB, SetBPattern(digit), shown('B'));
  }
  glyphs[at++] = MakeGlyph(kEanOuterGuard, {"111"},
                           {.height = Height::kGuard, .symbol = Marker(Role::kStartStop)});
  glyphs[at++] = MakeGlyph(kEanCentreGuard, {"11111", FirstElement::kSpace},
                           {.height = Height::kGuard, .symbol = Marker(Role::kCentreGuard)});
  glyphs[at++] = MakeGlyph(kUpceEndGuard, {"111111", FirstElement::kSpace},
                           {.height = Height::kGuard, .symbol = Marker(Role::kStop)});
  glyphs[at++] = MakeGlyph(kEanAddOnStart, {"112"}, {.symbol = Marker(Role::kAddOnStart)});
  glyphs[at++] = MakeGlyph(kEanAddOnSeparator, {"11", FirstElement::kSpace},
                           {.symbol = Marker(Role::kAddOnSeparator)});
  glyphs[at++] = BlankGlyph(' ', kSpaceModules);
  glyphs[at++] = BlankGlyph(kNoBreakSpace, kSpaceModules);
  return SortedByCode(glyphs);
}

constexpr std::array<Glyph, kGlyphCount> kGlyphs = Build();
static_assert(CodesDistinct(kGlyphs));
static_assert(AdvanceOf(kGlyphs, 'J') == kDigitModules && AdvanceOf(kGlyphs, 'T') == kDigitModules);
static_assert(AdvanceOf(kGlyphs, kUpceEndGuard) == 6);

constexpr SymbolTable kSymbols = MakeSymbolTable(kGlyphs);

}  // namespace

const Family kEanUpcFamily = {
    .id = kEanUpcId,
    .fontName = "barfont EAN UPC",
    .barHeight = 60,
    .guardHeight = 65,  // guard bars reach 5 modules further down
    .textHeight = 9,
    .leadingQuietZone = kLeadingQuietZone,
    .trailingQuietZone = kTrailingQuietZone,
    .moduleMm = 0.33,
    .glyphs = kGlyphs,
    .symbols = &kSymbols,
};

}  // namespace barfont::glyphs
