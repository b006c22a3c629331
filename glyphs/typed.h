// Whether a barcode carries the text as typed: what a scanner reads from it,
// against the typed text, allowing what is normal for the function. The
// command's warnings and --strict, and the extension's strict argument, say
// it in these words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "glyphs/glyphs.h"
#include "glyphs/reading.h"
#include "text/refusal.h"

namespace barfont::glyphs {

class TypedComparison {
 public:
  explicit TypedComparison(const TypedRules& rules);

  // True when `reading` (of a whole barcode) is what `typed` asks for: the
  // same text, or the same with the check characters the symbology adds or
  // with a typed check character that is right.
  bool ReadsAsTyped(std::string_view typed, const Reading& reading);

 private:
  void Normalize(std::string_view typed);

  TypedRules rules_;
  // The typed text as compared: at most 255 bytes.
  char typed_[256];
  size_t typedLength_ = 0;
};

// Why no scanner reads the barcode of `reading`, drawn in the family's font,
// or the empty refusal when it is whole. Allocates nothing.
Refusal Unscannable(const Family& family, const Reading& reading);

// The warning for the 8-bit text `typed` whose barcode gave `reading`, or ""
// when a scanner reads it as typed: `"typed" will scan as "reading"`, or
// `"typed": ` and why it does not scan at all or carries no data. `compared`
// is what the reading must match: the typed text, or the text the function
// says its barcode carries. Reuses `warning`'s storage.
void TypedWarning(const Family& family, TypedComparison& comparison, std::string_view typed,
                  std::string_view compared, const Reading& reading, std::string& warning);

// At most this many bytes of escaped text per byte.
inline constexpr size_t kMaxEscapedPerByte = 4;

// An 8-bit text as a warning quotes it, on one line: byte b as the UTF-8 of
// U+00bb, but for every control character (below 32, and 127), written as
// \xNN, and the backslash, as \\. Gives the end of what it wrote.
char* WriteEscaped(std::string_view bytes, char* out);

// WriteEscaped, appended to `out`.
void AppendEscaped(std::string_view bytes, std::string& out);

}  // namespace barfont::glyphs
