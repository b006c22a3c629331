#include <cstring>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/eanupc.h"
#include "text/text.h"

namespace barfont {
namespace {

// The font's glyph for a digit in each role it is drawn in.
struct DigitGlyphs {
  char setA, setB, setC;  // the number sets of ISO/IEC 15420
  char readable;          // the digit as plain text beside the bars
  char upcFirst, upcCheck;
};

constexpr DigitGlyphs kDigitGlyphs[] = {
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

// The font's add-on digits follow no rule.
struct AddOnGlyphs {
  char setA, setB;
};
constexpr AddOnGlyphs kAddOnGlyphs[] = {
    {'"', 'z'}, {'#', '='}, {'$', '?'}, {'%', '@'}, {'&', '['},
    {',', '\\'}, {'.', ']'}, {'/', '_'}, {':', '{'}, {';', '}'},
};
static_assert(std::size(kAddOnGlyphs) == 10);

// ISO/IEC 15420: the EAN-13 leading digit is carried by the sets of the left
// half; the right half is always set C.
constexpr std::string_view kLeadingParity[] = {
    "AAAAAACCCCCC", "AABABBCCCCCC", "AABBABCCCCCC", "AABBBACCCCCC", "ABAABBCCCCCC",
    "ABBAABCCCCCC", "ABBBAACCCCCC", "ABABABCCCCCC", "ABABBACCCCCC", "ABBABACCCCCC",
};
// ISO/IEC 15420 add-on symbols: the five-digit parity by the weighted sum's
// last digit, the two-digit one by the add-on's value modulo 4.
constexpr std::string_view kFiveDigitParity[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
constexpr std::string_view kTwoDigitParity[] = {"AA", "AB", "BA", "BB"};

template <size_t N>
constexpr bool AllOfLength(const std::string_view (&patterns)[N], size_t length) {
  for (std::string_view pattern : patterns)
    if (pattern.size() != length) return false;
  return true;
}
static_assert(std::size(kLeadingParity) == 10 && AllOfLength(kLeadingParity, 12));
static_assert(std::size(kFiveDigitParity) == 10 && AllOfLength(kFiveDigitParity, 5));
static_assert(std::size(kTwoDigitParity) == 4 && AllOfLength(kTwoDigitParity, 2));

constexpr bool IsDigitValue(int value) { return value >= 0 && value <= 9; }

int ValueOf(char digit) { return IsDigit(digit) ? digit - '0' : 0; }

}  // namespace

size_t EanFilterDigits(const char* input, WorkString& digits) {
  static WorkString trimmed;
  const char* text = TextTrimRight(TextTrimLeft(input));
  const size_t length = strnlen(text, kWorkStringMaxLength);
  std::memcpy(trimmed, text, length);
  trimmed[length] = '\0';

  size_t count = 0;
  for (size_t i = 0; i < length; ++i)
    if (IsDigit(trimmed[i])) digits[count++] = trimmed[i];
  digits[count] = '\0';
  return count;
}

int EanCheckDigit(const char* digits, size_t count) {
  int sum = 0;
  int weight = 3;
  for (size_t i = count; i-- > 0;) {
    sum += weight * ValueOf(digits[i]);
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10;
}

char EanDigitChar(int value, char set) {
  if (!IsDigitValue(value)) return '\0';
  switch (set) {
    case 'A': return kDigitGlyphs[value].setA;
    case 'B': return kDigitGlyphs[value].setB;
    case 'C': return kDigitGlyphs[value].setC;
    default: return '\0';
  }
}

char EanReadableChar(int value) {
  return IsDigitValue(value) ? kDigitGlyphs[value].readable : '\0';
}

char UpcFirstDigitChar(int value) {
  return IsDigitValue(value) ? kDigitGlyphs[value].upcFirst : '\0';
}

char UpcCheckDigitChar(int value) {
  return IsDigitValue(value) ? kDigitGlyphs[value].upcCheck : '\0';
}

const char* EanLeadingParity(int leading) {
  return IsDigitValue(leading) ? kLeadingParity[leading].data() : "";
}

char EanAddOnChar(int value, char set) {
  if (!IsDigitValue(value)) return '\0';
  switch (set) {
    case 'A': return kAddOnGlyphs[value].setA;
    case 'B': return kAddOnGlyphs[value].setB;
    default: return '\0';
  }
}

const char* EanAddOn(const char* digits, bool leadingSpace) {
  static WorkString text;
  text[0] = '\0';
  const size_t count = strnlen(digits, 6);
  if (count != 2 && count != 5) return text;
  int a[5] = {};
  for (size_t k = 0; k < count; ++k) {
    if (!IsDigit(digits[k])) return text;
    a[k] = digits[k] - '0';
  }
  const std::string_view pattern =
      count == 5 ? kFiveDigitParity[(3 * (a[0] + a[2] + a[4]) + 9 * (a[1] + a[3])) % 10]
                 : kTwoDigitParity[(10 * a[0] + a[1]) % 4];
  size_t at = 0;
  if (leadingSpace) text[at++] = ' ';
  text[at++] = '+';
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) text[at++] = '!';
    text[at++] = EanAddOnChar(a[k], pattern[k]);
  }
  text[at] = '\0';
  return text;
}

size_t EanSplitAddOn(WorkString& digits, size_t count, size_t dataLength, WorkString& addOn) {
  addOn[0] = '\0';
  if (count == dataLength + 1) {
    count = dataLength;  // the typed check digit
  } else if (count == dataLength + 3 || count == dataLength + 6) {
    // The typed check digit stands between the data and the add-on.
    std::memmove(digits + dataLength, digits + dataLength + 1, count - dataLength);
    --count;
  }
  const size_t addOnLength = count == dataLength + 5 ? 5 : count == dataLength + 2 ? 2 : 0;
  std::memcpy(addOn, digits + dataLength, addOnLength);
  addOn[addOnLength] = '\0';
  const size_t dataCount = count < dataLength ? count : dataLength;
  digits[dataCount] = '\0';
  return dataCount;
}

}  // namespace barfont
