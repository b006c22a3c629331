// The EAN/UPC font's glyph tables and the check digit, inline: the encoders
// look a glyph up for every digit they draw.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "text/work_string.h"

namespace barfont {

// The guards, and the marks of an add-on.
inline constexpr char kEanOuterGuard = '(';  // opens and closes a symbol
inline constexpr char kEanCentreGuard = '*';
inline constexpr char kEanAddOnStart = '+';
inline constexpr char kEanAddOnSeparator = '!';

namespace ean_glyphs {

// The font's glyph for a digit in each role it is drawn in.
struct DigitGlyphs {
  char setA, setB, setC;  // the number sets of ISO/IEC 15420
  char readable;          // the digit as plain text beside the bars
  char upcFirst, upcCheck;
};

inline constexpr DigitGlyphs kDigitGlyphs[] = {
    // A   B    C  readable UPC first, check
    {'0', 'A', 'K', 'U', 'a', 'k'},  //
    {'1', 'B', 'L', 'V', 'b', 'l'},  //
    {'2', 'C', 'M', 'W', 'c', 'm'},  //
    {'3', 'D', 'N', 'X', 'd', 'n'},  //
    {'4', 'E', 'O', 'Y', 'e', 'o'},  //
    {'5', 'F', 'P', 'u', 'f', 'p'},  // the readable digits jump from "Y" to "u"
    {'6', 'G', 'Q', 'v', 'g', 'q'},  //
    {'7', 'H', 'R', 'w', 'h', 'r'},  //
    {'8', 'I', 'S', 'x', 'i', 's'},  //
    {'9', 'J', 'T', 'y', 'j', 't'},  //
};
static_assert(std::size(kDigitGlyphs) == 10);

// Every column is the digit's code c moved by a fixed amount, except the
// readable digits, which move by 37 up to 4 and by 64 from 5 on.
constexpr bool GlyphsFollowTheirRule(int value) {
  const DigitGlyphs& g = kDigitGlyphs[value];
  const int c = '0' + value;
  return g.setA == c && g.setB == c + 17 && g.setC == c + 27 &&
         g.readable == c + (value <= 4 ? 37 : 64) && g.upcFirst == c + 49 && g.upcCheck == c + 59;
}
constexpr bool AllGlyphsFollowTheirRule() {
  for (int value = 0; value < 10; ++value)
    if (!GlyphsFollowTheirRule(value)) return false;
  return true;
}
static_assert(AllGlyphsFollowTheirRule());

// The number sets' columns by set letter "A", "B", "C", for a lookup
// without a branch on the letter.
struct SetColumns {
  char glyph[3][10];
};
constexpr SetColumns MakeSetColumns() {
  SetColumns columns{};
  for (int value = 0; value < 10; ++value) {
    columns.glyph[0][value] = kDigitGlyphs[value].setA;
    columns.glyph[1][value] = kDigitGlyphs[value].setB;
    columns.glyph[2][value] = kDigitGlyphs[value].setC;
  }
  return columns;
}
inline constexpr SetColumns kSetColumns = MakeSetColumns();

// ISO/IEC 15420: the EAN-13 leading digit is carried by the sets of the left
// half; the right half is always set C.
inline constexpr std::string_view kLeadingParity[] = {
    "AAAAAACCCCCC", "AABABBCCCCCC", "AABBABCCCCCC", "AABBBACCCCCC", "ABAABBCCCCCC",
    "ABBAABCCCCCC", "ABBBAACCCCCC", "ABABABCCCCCC", "ABABBACCCCCC", "ABBABACCCCCC",
};

// The glyph of every digit at every body position, for each leading digit:
// the parity lookup done once, at compile time.
struct BodyGlyphs {
  char glyph[10][12][10];  // [leading digit][body position][digit]
};
constexpr BodyGlyphs MakeBodyGlyphs() {
  BodyGlyphs body{};
  for (int leading = 0; leading < 10; ++leading)
    for (int k = 0; k < 12; ++k)
      for (int value = 0; value < 10; ++value)
        body.glyph[leading][k][value] =
            kSetColumns.glyph[kLeadingParity[leading][static_cast<size_t>(k)] - 'A'][value];
  return body;
}
inline constexpr BodyGlyphs kBodyGlyphs = MakeBodyGlyphs();
static_assert(kBodyGlyphs.glyph[1][2][5] == kDigitGlyphs[5].setB &&
              kBodyGlyphs.glyph[9][11][0] == kDigitGlyphs[0].setC);

// The font's add-on digits follow no rule.
struct AddOnGlyphs {
  char setA, setB;
};
inline constexpr AddOnGlyphs kAddOnGlyphs[] = {
    {'"', 'z'}, {'#', '='}, {'$', '?'}, {'%', '@'}, {'&', '['},
    {',', '\\'}, {'.', ']'}, {'/', '_'}, {':', '{'}, {';', '}'},
};
static_assert(std::size(kAddOnGlyphs) == 10);

constexpr bool IsDigitValue(int value) { return value >= 0 && value <= 9; }

}  // namespace ean_glyphs

// The modulo 10 check digit (0 to 9) of `count` digits, weighted 3, 1, 3, ...
// from the rightmost one. No digits give 0. The digits at even and at odd
// indexes are summed apart and weighted as a whole: the rightmost one is at
// an even index when `count` is odd. The loop unrolls for a `count` of
// kFullCount.
template <size_t kFullCount = 0>
inline int EanCheckDigit(const char* digits, size_t count) {
  return WithFullLength<kFullCount>(count, [digits](auto length) {
    int atEven = 0, atOdd = 0;
    for (size_t i = 0; i + 1 < length; i += 2) {
      atEven += digits[i] - '0';
      atOdd += digits[i + 1] - '0';
    }
    if (length % 2 == 1) atEven += digits[length - 1] - '0';
    const int sum = length % 2 == 1 ? 3 * atEven + atOdd : atEven + 3 * atOdd;
    return (10 - sum % 10) % 10;
  });
}

inline char EanDigitChar(int value, char set) {
  const int column = set - 'A';
  if (!ean_glyphs::IsDigitValue(value) || column < 0 || column > 2) return '\0';
  return ean_glyphs::kSetColumns.glyph[column][value];
}

// The digit as plain text beside the bars.
inline char EanReadableChar(int value) {
  return ean_glyphs::IsDigitValue(value) ? ean_glyphs::kDigitGlyphs[value].readable : '\0';
}

// UPC-A draws its first and its last digit in the bars with glyphs of their own.
inline char UpcFirstDigitChar(int value) {
  return ean_glyphs::IsDigitValue(value) ? ean_glyphs::kDigitGlyphs[value].upcFirst : '\0';
}
inline char UpcCheckDigitChar(int value) {
  return ean_glyphs::IsDigitValue(value) ? ean_glyphs::kDigitGlyphs[value].upcCheck : '\0';
}

// A digit of an add-on in add-on set "A" or "B".
inline char EanAddOnChar(int value, char set) {
  if (!ean_glyphs::IsDigitValue(value)) return '\0';
  switch (set) {
    case 'A': return ean_glyphs::kAddOnGlyphs[value].setA;
    case 'B': return ean_glyphs::kAddOnGlyphs[value].setB;
    default: return '\0';
  }
}

}  // namespace barfont
