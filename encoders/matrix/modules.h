// zint's module matrix as a FontString of block glyphs: the one step of a
// 2D function that is ours, apart from the GS1 check. Encode calls it; the
// benchmark times it alone.
#pragma once

#include "encoders/matrix/matrix.h"

struct zint_symbol;

namespace barfont::matrix {

// The symbol zint encoded, with `quiet` blank modules round it and a blank
// column or row more where a side is odd, as lines of glyphs into `out`.
// The caller has checked that the grid fits kMaxGridModules.
Result FontStringOfModules(const zint_symbol& symbol, int quiet, Output& out);

}  // namespace barfont::matrix
