// Whether a barcode carries the text as typed: what a scanner reads from it,
// against the typed text, allowing what is normal for the function.
#pragma once

#include <cstddef>
#include <string_view>

#include "glyphs/reading.h"

namespace barfont::cli {

// What may differ between a function's typed text and its barcode's reading
// without a warning. Spaces at the ends of the typed text may always.
struct TypedRules {
  bool separators = false;  // " ", "-", "." and "/" between the digits
  bool lowerCase = false;   // "a" to "z" for "A" to "Z"
  bool fnc1 = false;        // byte 202 typed for FNC1: first, the GS1 mark; later, GS
  int checkCharacters = 0;  // the function adds these at the end of the main symbol
  bool startAndStop = false;  // the reading holds the start and stop characters
};

// The rules of a catalogue function, by its host name.
TypedRules TypedRulesOf(std::string_view hostName);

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
