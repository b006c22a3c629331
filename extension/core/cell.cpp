#include "extension/core/cell.h"

#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "glyphs/glyphs.h"

namespace barfont::cell {
namespace {

// Whether the whole barcode of `reading` carries data: the reading holds
// more than the check characters the function adds and Codabar's start and
// stop.
bool CarriesData(const FunctionRow& row, const glyphs::Reading& reading) {
  const size_t frame =
      static_cast<size_t>(row.typed.checkCharacters) + (row.typed.startAndStop ? 2 : 0);
  return reading.Main().size() > frame || !reading.AddOn().empty();
}

void Refuse(Linear& out, std::string_view why) { out.encoding = Encoding(Refusal::Of(why)); }

// With kWarn and kAsTyped: what the barcode of `out.reading` carries against
// the typed text; with kAsTyped, refused where they differ.
void CompareWithTyped(const FunctionRow& row, const glyphs::Family& family, const char* input,
                      Check check, Linear& out) {
  if (check == Check::kScans) return;
  const std::string_view typed(input);
  const std::string_view carried = out.encoding.Carried();
  glyphs::TypedComparison comparison(row.typed);
  glyphs::TypedWarning(family, comparison, typed, carried.empty() ? typed : carried, out.reading,
                       out.warning);
  if (check == Check::kAsTyped && !out.warning.empty()) {
    Refuse(out, out.warning);
    out.refusedAsTyped = true;
  }
}

void Clear(Linear& out) {
  out.refusedAsTyped = false;
  out.warning.clear();
  out.reading.problem = glyphs::ReadProblem::kNone;
  out.reading.length = out.reading.mainLength = 0;
}

}  // namespace

void Evaluate(const FunctionRow& row, const char* input, const char* option, Check check,
              Linear& out) {
  Clear(out);
  if (input[0] == '\0') {
    out.encoding = Encoding();
    return;
  }
  // 1. The symbology's result, with the function's own rules. An option
  // read as a part of the text follows it after a space.
  WorkString joined;
  if (row.optionAfterText && option != nullptr && option[0] != '\0') {
    const size_t length = std::strlen(input), more = std::strlen(option);
    if (length + 1 + more > kMaxTextLength) return Refuse(out, "more than 255 characters");
    std::memcpy(joined, input, length);
    joined[length] = ' ';
    std::memcpy(joined + length + 1, option, more + 1);
    input = joined, option = nullptr;
  }
  // Made in place: a copy of its 1.5 kB would cost more than the reading.
  // (Encoding is trivially destructible; placement new of the call's prvalue
  // elides the copy, which std::construct_at, taking a reference, does not.)
  static_assert(std::is_trivially_destructible_v<Encoding>);
  ::new (static_cast<void*>(&out.encoding)) Encoding(row.encode(input, option));
  if (out.encoding.Refused()) return;

  // 2. A FontString that no scanner reads whole, or that carries no data,
  // gives no barcode.
  const glyphs::Family* family = glyphs::FindFamily(row.glyphFamily);
  if (family == nullptr) {
    if (check == Check::kAsTyped)
      Refuse(out, "no reading of its font, which the strict argument needs");
    return;
  }
  glyphs::Read(*family, out.encoding.Text(), out.reading);
  // The reason is held in the refusal, as the command's warnings word it,
  // so that a refused cell allocates nothing either.
  if (out.reading.problem != glyphs::ReadProblem::kNone) {
    out.encoding = Encoding(glyphs::Unscannable(*family, out.reading));
    return;
  }
  if (!CarriesData(row, out.reading)) return Refuse(out, "the barcode carries no data");
  // 3. What the barcode carries against what was typed.
  CompareWithTyped(row, *family, input, check, out);
}

void EvaluateLegacy(const FunctionRow& row, const char* input, Check check, Linear& out) {
  Clear(out);
  out.encoding = Encoding();
  WriteResult(row.legacyWrite, input, out.encoding.text);
  if (out.encoding.text[0] == '\0')
    return Refuse(out, std::string(row.hostName) + " gives no barcode for this text");
  const glyphs::Family& family = *glyphs::FindFamily(row.glyphFamily);
  glyphs::Read(family, out.encoding.Text(), out.reading);
  CompareWithTyped(row, family, input, check, out);
}

}  // namespace barfont::cell
