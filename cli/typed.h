// Whether a barcode carries the text as typed: what a scanner reads from it,
// against the typed text, allowing what is normal for the function.
#pragma once

#include <cstddef>
#include <string_view>

#include "addin/registry.h"
#include "glyphs/reading.h"

namespace barfont::cli {

class TypedComparison {
 public:
  explicit TypedComparison(const TypedRules& rules);

  // True when `reading` (of a whole barcode) is what `typed` asks for: the
  // same text, or the same with the check characters the symbology adds or
  // with a typed check character that is right.
  bool ReadsAsTyped(std::string_view typed, const glyphs::Reading& reading);

 private:
  void Normalize(std::string_view typed);

  TypedRules rules_;
  // Each typed byte as compared; 0 for a separator, which is left out.
  char compared_[256];
  // The typed text as compared: at most 255 bytes.
  char typed_[256];
  size_t typedLength_ = 0;
};

}  // namespace barfont::cli
