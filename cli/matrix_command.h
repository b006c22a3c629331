// The command's 2D functions (QRCODE, DATAMATRIX, AZTEC and their GS1
// forms). Their FontStrings are lines of glyphs, so each text gives a record:
// its lines, then an empty line. No line of a FontString is empty, so a
// batch reads records up to each empty line; a refused text gives the empty
// record, the empty line alone, and its reason on standard error.
#pragma once

#include <cstdio>

#include "addin/registry.h"
#include "cli/options.h"

namespace barfont::cli {

// For a row of FunctionKind::kMatrix: encodes the options' texts, or each line of standard input
// when there are none, with the --arg values as the optional arguments; writes the records (or for
// --svg the drawing) to `out`. The exit status.
int RunMatrix(const FunctionRow& function, const Options& options, bool inputOpen, FILE* out);

}  // namespace barfont::cli
