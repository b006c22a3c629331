// The bytes at which the EAN/UPC font draws each digit in each of its roles,
// the guards and the add-on marks. The encoders look a byte up for every
// digit they draw; glyphs/eanupc.cpp puts the bars at the same bytes.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace barfont {

// The guards, and the marks of an add-on.
inline constexpr char kEanOuterGuard = '(';  // opens and closes a symbol
inline constexpr char kEanCentreGuard = '*';
inline constexpr char kEanAddOnStart = '+';
inline constexpr char kEanAddOnSeparator = '!';
inline constexpr char kUpceEndGuard = ')';  // closes a UPC-E: 010101

namespace ean_font_bytes {

// The font byte of a digit in each role it is drawn in.
struct DigitFontBytes {
  char setA, setB, setC;  // the number sets of ISO/IEC 15420
  char readable;          // the digit as plain text beside the bars
  char upcFirst, upcCheck;
};

inline constexpr DigitFontBytes kDigitFontBytes[] = {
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
static_assert(std::size(kDigitFontBytes) == 10);

// Every column is the digit's code c moved by a fixed amount, except the
// readable digits, which move by 37 up to 4 and by 64 from 5 on.
constexpr bool FontBytesFollowTheirRule(int value) {
  const DigitFontBytes& b = kDigitFontBytes[value];
  const int c = '0' + value;
  return b.setA == c && b.setB == c + 17 && b.setC == c + 27 &&
         b.readable == c + (value <= 4 ? 37 : 64) && b.upcFirst == c + 49 && b.upcCheck == c + 59;
}
constexpr bool AllFontBytesFollowTheirRule() {
  for (int value = 0; value < 10; ++value)
    if (!FontBytesFollowTheirRule(value)) return false;
  return true;
}
static_assert(AllFontBytesFollowTheirRule());

// ISO/IEC 15420: the EAN-13 leading digit is carried by the sets of the left
// half; the right half is always set C.
inline constexpr std::string_view kLeadingParity[] = {
    "AAAAAACCCCCC", "AABABBCCCCCC", "AABBABCCCCCC", "AABBBACCCCCC", "ABAABBCCCCCC",
    "ABBAABCCCCCC", "ABBBAACCCCCC", "ABABABCCCCCC", "ABABBACCCCCC", "ABBABACCCCCC",
};

// The font's add-on digits follow no rule.
struct AddOnFontBytes {
  char setA, setB;
};
inline constexpr AddOnFontBytes kAddOnFontBytes[] = {
    {'"', 'z'},  {'#', '='}, {'$', '?'}, {'%', '@'}, {'&', '['},
    {',', '\\'}, {'.', ']'}, {'/', '_'}, {':', '{'}, {';', '}'},
};
static_assert(std::size(kAddOnFontBytes) == 10);

constexpr bool IsDigitValue(int value) { return value >= 0 && value <= 9; }

}  // namespace ean_font_bytes

// The lookups by digit value 0 to 9 and, for an add-on, set letter "A" or
// "B"; anything else gives NUL.

// A digit in number set "A", "B" or "C" of ISO/IEC 15420.
inline char EanSetFontByte(int value, char set) {
  if (!ean_font_bytes::IsDigitValue(value)) return '\0';
  const ean_font_bytes::DigitFontBytes& bytes = ean_font_bytes::kDigitFontBytes[value];
  return set == 'A' ? bytes.setA : set == 'B' ? bytes.setB : set == 'C' ? bytes.setC : '\0';
}

// The digit as plain text beside the bars.
inline char EanReadableFontByte(int value) {
  return ean_font_bytes::IsDigitValue(value) ? ean_font_bytes::kDigitFontBytes[value].readable
                                             : '\0';
}

// UPC-A draws its first and its last digit in the bars with bytes of their own.
inline char UpcFirstDigitFontByte(int value) {
  return ean_font_bytes::IsDigitValue(value) ? ean_font_bytes::kDigitFontBytes[value].upcFirst
                                             : '\0';
}
inline char UpcCheckDigitFontByte(int value) {
  return ean_font_bytes::IsDigitValue(value) ? ean_font_bytes::kDigitFontBytes[value].upcCheck
                                             : '\0';
}

// A digit of an add-on in add-on set "A" or "B".
inline char EanAddOnFontByte(int value, char set) {
  if (!ean_font_bytes::IsDigitValue(value)) return '\0';
  switch (set) {
    case 'A': return ean_font_bytes::kAddOnFontBytes[value].setA;
    case 'B': return ean_font_bytes::kAddOnFontBytes[value].setB;
    default: return '\0';
  }
}

}  // namespace barfont
