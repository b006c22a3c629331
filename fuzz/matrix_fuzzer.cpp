// The 2D functions on any bytes: the first picks the function, the rest is
// the text and its options, split at each byte 0x1E (so that too many
// options, empty ones and NULs in the text all come). Either a FontString
// or a printable refusal, never both; a FontString is lines of equal length
// of the sixteen block glyphs, in the caller's buffer, with the room the
// header names; called twice, the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "addin/registry.h"
#include "encoders/matrix/matrix.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

using barfont::matrix::Function;

void Check(bool holds, const char* broken, std::string_view input) {
  if (!holds) barfont::fuzz::Fail(broken, "matrix::Encode", input);
}

// The registry's 2D functions, in its order.
constexpr size_t kMatrixRows = [] {
  size_t count = 0;
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    count += row.kind == barfont::FunctionKind::kMatrix;
  return count;
}();
constexpr std::array<Function, kMatrixRows> kMatrixFunctions = [] {
  std::array<Function, kMatrixRows> functions{};
  size_t at = 0;
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    if (row.kind == barfont::FunctionKind::kMatrix) functions[at++] = row.matrixFunction;
  return functions;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Function function = kMatrixFunctions[data[0] % kMatrixFunctions.size()];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = rest.find('\x1e', start);
    parts.push_back(rest.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string_view text = parts.front();
  const std::vector<std::string_view> options(parts.begin() + 1, parts.end());

  static barfont::matrix::Output out;
  const barfont::matrix::Result result = barfont::matrix::Encode(function, text, options, out);
  const std::string fontString(result.fontString), refusal(result.refusal);
  Check(fontString.empty() != refusal.empty(), "a FontString or a refusal", rest);
  Check(fontString.size() < out.size() && refusal.size() < barfont::matrix::kMaxRefusalBytes,
        "within the documented room", rest);
  for (char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", rest);
  if (!fontString.empty()) {
    Check(result.lines > 0 && result.columns > 0 &&
              fontString.size() == size_t(result.lines) * size_t(result.columns + 1) - 1,
          "lines of the columns given", rest);
    size_t column = 0;
    for (char c : fontString) {
      if (c == '\n') {
        Check(column == size_t(result.columns), "lines of equal length", rest);
        column = 0;
      } else {
        Check(barfont::matrix::kBlockGlyphs.find(c) != std::string_view::npos, "block glyphs only",
              rest);
        ++column;
      }
    }
    Check(column == size_t(result.columns), "a last line as long as the others", rest);
  }
  const barfont::matrix::Result again = barfont::matrix::Encode(function, text, options, out);
  Check(again.fontString == fontString && again.refusal == refusal, "the same twice", rest);
  return 0;
}
