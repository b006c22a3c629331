#include "encoders/code39/code39.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "text/ascii.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// Code 39 characters in value order (ISO/IEC 16388 table 1). The font draws
// each at its own code, except the space, which it draws at "=".
constexpr char kCode39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kCode39Values = 43;
static_assert(sizeof(kCode39Set) - 1 == kCode39Values);

constexpr char Code39FontByte(int value) {
  return kCode39Set[value] == ' ' ? kCode39Space : kCode39Set[value];
}

// What each input byte stands for once upper-cased: whether Code 39 carries
// it, its value and the font byte that draws it (0 and NUL when not). Code
// 39 has capitals only, so a lower-case letter is taken as its capital, not
// as the two-character pair of the full ASCII extension.
struct Symbol {
  uint8_t carried;
  uint8_t value;
  char fontByte;
};
constexpr std::array<Symbol, 256> MakeSymbolTable() {
  std::array<Symbol, 256> table{};
  table.fill({0, 0, '\0'});
  for (int value = 0; value < kCode39Values; ++value) {
    const char c = kCode39Set[value];
    const Symbol symbol{1, static_cast<uint8_t>(value), Code39FontByte(value)};
    table[static_cast<unsigned char>(c)] = symbol;
    if (c >= 'A' && c <= 'Z') table[static_cast<unsigned char>(c - 'A' + 'a')] = symbol;
  }
  return table;
}
constexpr std::array<Symbol, 256> kSymbolOf = MakeSymbolTable();

// What WriteCode39 writes for each byte: upper-cased, the space as "=",
// every other byte as it is.
// Compatibility: ISO/IEC 16388 carries its 43 characters only; here every
// byte is written, those the font does not draw too; kept because saved
// sheets must recompute to the FontStrings they hold.
constexpr std::array<char, 256> MakePlainTable() {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    table[static_cast<size_t>(byte)] = c == ' ' ? kCode39Space : ToUpperAscii(c);
  }
  return table;
}
constexpr std::array<char, 256> kPlainFontBytes = MakePlainTable();

// The frame adds "!", "!" and a space; with the check character, four.
constexpr size_t kMaxPlainText = kWorkStringMaxLength - 3;
constexpr size_t kMaxCheckedText = kWorkStringMaxLength - 4;

// Ends the FontString whose text runs to `at`: the stop character, which is
// the start character again (ISO/IEC 16388), and a space.
void CloseFrame(char* fontString, size_t at) {
  fontString[at++] = kCode39StartStop;
  fontString[at++] = ' ';
  fontString[at] = '\0';
}

}  // namespace

const char* WriteCode39(const char* input, char* fontString) {
  fontString[0] = '\0';

  const auto [trimmed, length] = TrimLeftThenRight(input);
  if (length > kMaxPlainText) return fontString;

  // The start character, the text, the stop; no check character.
  size_t at = 0;
  fontString[at++] = kCode39StartStop;
  for (size_t i = 0; i < length; ++i)
    fontString[at++] = kPlainFontBytes[static_cast<unsigned char>(trimmed[i])];
  CloseFrame(fontString, at);
  return fontString;
}

const char* WriteCode39Mod43(const char* input, char* fontString) {
  fontString[0] = '\0';

  const auto [trimmed, length] = TrimRightThenLeft(input);

  // The characters Code 39 does not carry are dropped: each byte is written
  // where the next kept one goes, and only a carried one moves that place on.
  // A text with too many to fit gives the empty text, so writes past the
  // limit may fall on the limit's own byte. The values of the kept
  // characters are summed for the check character as they come.
  static_assert(1 + kMaxCheckedText < kWorkStringBytes, "the limit's byte is in the WorkString");
  int32_t sum = 0;
  size_t kept = 0;
  for (size_t i = 0; i < length; ++i) {
    const Symbol symbol = kSymbolOf[static_cast<unsigned char>(trimmed[i])];
    fontString[1 + std::min(kept, kMaxCheckedText)] = symbol.fontByte;
    kept += symbol.carried;
    sum += symbol.value;
  }
  if (kept > kMaxCheckedText) {
    fontString[0] = '\0';
    return fontString;
  }
  // The start character, the kept text, the check character: the sum of
  // their values modulo 43 (ISO/IEC 16388), then the stop.
  fontString[0] = kCode39StartStop;
  fontString[1 + kept] = Code39FontByte(sum % kCode39Values);
  CloseFrame(fontString, 2 + kept);
  return fontString;
}

}  // namespace barfont
