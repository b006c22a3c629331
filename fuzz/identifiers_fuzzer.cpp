// The extension's and the command's own EAN/UPC functions (the registry's
// rows of the eanupc family outside the legacy catalogue: UPCE, ISBN and
// ISSN) on any text: byte 0 picks the function, the rest up to a NUL is
// the cell, and for ISSN what follows the NUL is its variant. Each call gives
// a FontString or a refusal, never both nor neither; the FontString fits the
// host's 256 bytes, ends with its space, and reads back, as a scanner reads
// it, as what the function says it carries. Called twice, it gives the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "fuzz/harness.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

constexpr bool IsIdentifier(const barfont::FunctionRow& row) {
  return row.glyphFamily == barfont::glyphs::kEanUpcId && !row.InLegacyCatalogue();
}

// Those rows, in the registry's order.
constexpr size_t kIdentifierRows = [] {
  size_t count = 0;
  for (const barfont::FunctionRow& row : barfont::kFunctions) count += IsIdentifier(row);
  return count;
}();
const std::array<const barfont::FunctionRow*, kIdentifierRows> kIdentifiers = [] {
  std::array<const barfont::FunctionRow*, kIdentifierRows> rows{};
  size_t at = 0;
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    if (IsIdentifier(row)) rows[at++] = &row;
  return rows;
}();

// A heap copy of `text` of its exact length and the NUL.
std::unique_ptr<char[]> Copy(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  if (!text.empty()) std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const barfont::FunctionRow& function = *kIdentifiers[data[0] % kIdentifiers.size()];
  const std::string_view cell = barfont::fuzz::HostText(data + 1, size - 1);
  const size_t rest = 1 + cell.size() + 1;
  const std::string_view variant =
      rest < size ? barfont::fuzz::HostText(data + rest, size - rest) : std::string_view();
  const auto input = Copy(cell), option = Copy(variant);
  const auto check = [&](bool holds, const char* broken) {
    if (!holds) barfont::fuzz::Fail(broken, function.hostName, cell);
  };

  const barfont::Encoding result = function.encode(input.get(), option.get());
  const std::string first = result.text, refusal = result.refusal.Text(), carried = result.carried;
  check(first.size() <= 255, "at most 255 characters");
  check(first.empty() != refusal.empty(), "a FontString or a refusal");
  for (char c : refusal) check(c >= 32 && c < 127, "a printable refusal");
  if (!first.empty()) {
    check(first.back() == ' ', "a closing space");
    barfont::glyphs::Reading reading;
    barfont::glyphs::Read(barfont::glyphs::kEanUpcFamily, first, reading);
    check(reading.problem == barfont::glyphs::ReadProblem::kNone, "a whole barcode");
    check(reading.Text() == carried, "read as what it carries");
  }
  check(std::string_view(input.get()) == cell, "the input left as it was");

  const barfont::Encoding again = function.encode(input.get(), option.get());
  check(first == again.text && refusal == again.refusal.Text() && carried == again.carried,
        "the same twice");
  return 0;
}
