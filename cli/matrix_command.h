// The command's 2D functions (QRCODE, DATAMATRIX, AZTEC and their GS1
// forms). Their FontStrings are lines of glyphs, so each text gives a record:
// its lines, then an empty line. No line of a FontString is empty, so a
// batch reads records up to each empty line; a refused text gives the empty
// record, the empty line alone, and its reason on standard error.
#pragma once

#include <cstdio>

#include <string_view>

#include "addin/registry.h"
#include "cli/batch.h"
#include "cli/options.h"
#include "encoders/matrix/matrix.h"

namespace barfont::cli {

// The texts of one run of a row of FunctionKind::kMatrix, with the --arg
// values as the optional arguments: each text's record (or for --svg its
// drawing) to `out`.
class MatrixBatch {
 public:
  MatrixBatch(const FunctionRow& function, const Options& options, FILE* out)
      : options_(options), function_(function.matrixFunction), out_(out) {}

  void Text(std::string_view text, Where where);

  // False once any text was refused.
  bool AllDone() const { return allDone_; }

 private:
  const Options& options_;
  const matrix::Function function_;
  FILE* out_;
  bool allDone_ = true;
  matrix::Output output_{};
};

}  // namespace barfont::cli
