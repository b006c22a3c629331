// glyphs::Read on any bytes, of any length, in any family's font: the first
// byte picks the family, the rest is the FontString, in a heap buffer of its
// exact length. The Reading stands alone on the heap too, its text last, so
// that AddressSanitizer sees any byte written past the text. The reading
// claims at most kMaxReading characters, its main symbol no more than the
// whole; a refusal holds no text; a byte reported without a glyph is one of
// the input's and has none. Quiet zones around the FontString change nothing,
// and reading again gives the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/harness.h"
#include "glyphs/glyphs.h"
#include "glyphs/reading.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

using barfont::glyphs::Family;
using barfont::glyphs::Reading;
using barfont::glyphs::ReadProblem;

static_assert(offsetof(Reading, text) + sizeof Reading::text == sizeof(Reading),
              "the text ends the Reading, so that a byte past it is past the allocation");

void Check(bool holds, const char* broken, std::string_view fontString) {
  if (!holds) barfont::fuzz::Fail(broken, "glyphs::Read", fontString);
}

std::unique_ptr<Reading> ReadAlone(const Family& family, std::string_view fontString) {
  const auto copy = std::make_unique<char[]>(fontString.size());
  if (!fontString.empty()) std::memcpy(copy.get(), fontString.data(), fontString.size());
  auto reading = std::make_unique<Reading>();
  barfont::glyphs::Read(family, {copy.get(), fontString.size()}, *reading);
  return reading;
}

bool Same(const Reading& a, const Reading& b) {
  return a.problem == b.problem && a.byte == b.byte && a.Main() == b.Main() && a.Text() == b.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto families = barfont::glyphs::Families();
  const Family& family = *families[data[0] % families.size()];
  const std::string_view fontString(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::unique_ptr<Reading> reading = ReadAlone(family, fontString);
  Check(reading->length <= barfont::glyphs::kMaxReading, "at most kMaxReading characters",
        fontString);
  Check(reading->mainLength <= reading->length, "the main symbol within the reading", fontString);
  if (reading->problem != ReadProblem::kNone)
    Check(reading->length == 0 && reading->mainLength == 0, "no text with a problem", fontString);
  const bool everyByteHasAGlyph = [&] {
    for (const char c : fontString)
      if (barfont::glyphs::FindGlyph(family, static_cast<uint8_t>(c)) == nullptr) return false;
    return true;
  }();
  if (reading->problem == ReadProblem::kNoGlyph)
    Check(fontString.find(static_cast<char>(reading->byte)) != std::string_view::npos &&
              barfont::glyphs::FindGlyph(family, reading->byte) == nullptr,
          "the byte without a glyph is the input's", fontString);
  else Check(everyByteHasAGlyph, "a byte without a glyph reported", fontString);

  Check(Same(*reading, *ReadAlone(family, fontString)), "the same twice", fontString);
  // A linear family closes its FontStrings with a blank space glyph, which
  // more of changes nothing; the matrix family holds its quiet zone in its
  // lines and has no space.
  const barfont::glyphs::Glyph* space = barfont::glyphs::FindGlyph(family, ' ');
  if (space != nullptr && space->barCount == 0) {
    const std::string padded = " " + std::string(fontString) + " ";
    Check(Same(*reading, *ReadAlone(family, padded)), "the same between quiet zones", fontString);
  }
  return 0;
}
