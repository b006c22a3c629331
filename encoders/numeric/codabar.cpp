#include <array>
#include <cstddef>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"

namespace barfont {
namespace {


// Codabar data characters (EN 798); the font draws each at its own code.
// Its start/stop characters A to D are not data: the encoder supplies them.
constexpr char kCodabarData[] = "1234567890$+-/.:";
static_assert(sizeof(kCodabarData) - 1 == 16);

constexpr char kStart = 'A';
constexpr char kStop = 'B';

// "A", "B" and the space take three of the 255 characters.
constexpr size_t kMaxKept = kWorkStringMaxLength - 3;

constexpr std::array<bool, 256> MakeDataTable() {
  std::array<bool, 256> table{};
  for (size_t i = 0; i + 1 < sizeof(kCodabarData); ++i)
    table[static_cast<unsigned char>(kCodabarData[i])] = true;
  return table;
}
constexpr std::array<bool, 256> kIsData = MakeDataTable();

}  // namespace

const char* EncodeCodabar(const char* input) {
  static TrimmedText trimmed;
  static WorkString kept, fontString;
  trimmed[0] = kept[0] = fontString[0] = '\0';

  const size_t length = KeepTrimmed(trimmed, TextTrimRight(TextTrimLeft(input)));
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) {
    if (!kIsData[static_cast<unsigned char>(trimmed[i])]) continue;
    if (count == kMaxKept) {
      kept[0] = '\0';
      return fontString;
    }
    kept[count++] = trimmed[i];
  }
  kept[count] = '\0';

  size_t at = 0;
  fontString[at++] = kStart;
  for (size_t i = 0; i < count; ++i) fontString[at++] = kept[i];
  fontString[at++] = kStop;
  fontString[at++] = ' ';
  fontString[at] = '\0';
  return fontString;
}

}  // namespace barfont
