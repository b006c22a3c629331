// The command's 2D functions (QRCODE, DATAMATRIX, AZTEC and their GS1
// forms). Their FontStrings are lines of glyphs, so each text gives a record:
// its lines, then an empty line. No line of a FontString is empty, so a
// batch reads records up to each empty line; a refused text gives the empty
// record, the empty line alone, and its reason on standard error.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/options.h"
#include "encoders/matrix/matrix.h"

namespace barfont::cli {

struct MatrixCommand {
  const char* hostName;
  const char* description;
  const char* arguments;  // the optional arguments, as --help and --list show them
  matrix::Function function;
};

std::span<const MatrixCommand> MatrixCommands();

// By name in any case, or nullptr.
const MatrixCommand* FindMatrixCommand(std::string_view name);

// Encodes the options' texts, or each line of standard input when there
// are none, with the --arg values as the optional arguments; writes the
// records (or for --svg the drawing) to `out`. The exit status.
int RunMatrix(const MatrixCommand& command, const Options& options, bool inputOpen, FILE* out);

}  // namespace barfont::cli
