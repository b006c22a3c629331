// The arguments of the extension's method for a function of the registry:
// the row's, then, for every linear function, the optional strict argument,
// which no row lists: the IDL generator, the component's texts for Calc and
// the call read it from here.
#pragma once

#include <cstddef>

#include "addin/registry.h"

namespace barfont::extension {

inline constexpr Argument kStrictArgument = {
    "Strict",
    "Optional: TRUE (or 1) for an error value wherever the barcode would scan as other data than "
    "the text (a replaced check digit, dropped characters, padding) or not at all; FALSE, 0, an "
    "empty cell or left out: the barcode as the function makes it",
    true};

// The functions that draw a barcode in a linear font take it, after their
// text and their option (ISSN's variant), where their row says so. A 2D
// symbol carries its text byte for byte or is refused, a plain-text result
// (a Digital Link URI) draws no barcode, and IMB carries its digits as typed
// or refuses them, so there is nothing for it to refuse; their options keep
// the places after the text for any to come.
inline bool TakesStrict(const FunctionRow& row) { return row.takesStrict; }

inline size_t ArgumentCount(const FunctionRow& row) {
  return row.Arguments().size() + (TakesStrict(row) ? 1 : 0);
}

// The argument at `index`, below ArgumentCount(row).
constexpr const Argument& ArgumentAt(const FunctionRow& row, size_t index) {
  return index < row.Arguments().size() ? row.Arguments()[index] : kStrictArgument;
}

}  // namespace barfont::extension
