#include <algorithm>
#include <array>
#include <cstddef>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// Codabar data characters (EN 798); the font draws each at its own code.
// Its start/stop characters A to D are not data: the encoder supplies them,
// always A to start and B to stop. EN 798 requires no check character, and
// none is added.
constexpr char kCodabarData[] = "1234567890$+-/.:";
static_assert(sizeof(kCodabarData) - 1 == 16);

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

const char* WriteCodabar(const char* input, char* fontString) {
  fontString[0] = '\0';

  // The data characters go straight into the frame, after the "A"; the
  // others are dropped: every character is written after those kept so far
  // and only a data character stays. Past the limit the writes fall on the
  // limit's own byte, and the text is refused.
  const auto [trimmed, length] = TrimLeftThenRight(input);
  char* kept = fontString + 1;
  static_assert(1 + kMaxKept + 2 < kWorkStringBytes, "the limit's byte, stop and space fit");
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) {
    kept[std::min(count, kMaxKept)] = trimmed[i];
    count += kIsData[static_cast<unsigned char>(trimmed[i])] ? 1 : 0;
  }
  if (count > kMaxKept) {
    fontString[0] = '\0';
    return fontString;
  }
  // The start character, the data, the stop character.
  fontString[0] = kCodabarStart;
  kept[count] = kCodabarStop;
  kept[count + 1] = ' ';
  kept[count + 2] = '\0';
  return fontString;
}

}  // namespace barfont
