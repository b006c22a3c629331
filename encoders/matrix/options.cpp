#include "encoders/matrix/options.h"

#include <array>
#include <cstddef>

namespace barfont::matrix {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

struct Size {
  int rows, columns;
};

// ECC 200's symbol sizes in the order of zint's option_2: the 24 squares,
// then the 6 rectangles (ISO/IEC 16022, table 7).
constexpr std::array<Size, 30> kDataMatrixSizes = {{
    {10, 10}, {12, 12}, {14, 14}, {16, 16}, {18, 18},   {20, 20},   {22, 22},   {24, 24},
    {26, 26}, {32, 32}, {36, 36}, {40, 40}, {44, 44},   {48, 48},   {52, 52},   {64, 64},
    {72, 72}, {80, 80}, {88, 88}, {96, 96}, {104, 104}, {120, 120}, {132, 132}, {144, 144},
    {8, 18},  {8, 32},  {12, 26}, {12, 36}, {16, 36},   {16, 48},
}};

}  // namespace

std::optional<int> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  if (const size_t point = text.find('.'); point != std::string_view::npos) {
    for (char c : text.substr(point + 1))
      if (c != '0') return std::nullopt;
    text = text.substr(0, point);
  }
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> QrErrorCorrection(std::string_view text) {
  text = Trimmed(text);
  if (text.size() != 1) return std::nullopt;
  switch (text[0]) {
    case 'L':
    case 'l': return 1;
    case 'M':
    case 'm': return 2;
    case 'Q':
    case 'q': return 3;
    case 'H':
    case 'h': return 4;
    default: return std::nullopt;
  }
}

std::optional<int> AztecErrorCorrection(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  switch (WholeNumber(text).value_or(-1)) {
    case 10: return 1;
    case 23: return 2;
    case 36: return 3;
    case 50: return 4;
    default: return std::nullopt;
  }
}

std::optional<int> DataMatrixSize(std::string_view text) {
  text = Trimmed(text);
  const size_t x = text.find_first_of("xX");
  const std::optional<int> rows = WholeNumber(text.substr(0, x));
  const std::optional<int> columns =
      x == std::string_view::npos ? rows : WholeNumber(text.substr(x + 1));
  if (!rows || !columns) return std::nullopt;
  for (size_t i = 0; i < kDataMatrixSizes.size(); ++i)
    if (kDataMatrixSizes[i].rows == *rows && kDataMatrixSizes[i].columns == *columns)
      return static_cast<int>(i + 1);
  return std::nullopt;
}

}  // namespace barfont::matrix
