// The texts of one run of a function whose result is plain text (a URI),
// not a FontString: printed one a line; --read turns each result back into
// the function's input; no SVG, as no barcode font draws it.
#pragma once

#include <cstdio>
#include <string_view>

#include "addin/registry.h"
#include "cli/batch.h"
#include "cli/latin1.h"
#include "cli/options.h"
#include "extension/core/cell.h"

namespace barfont::cli {

class PlainTextBatch {
 public:
  PlainTextBatch(const FunctionRow& function, const Options& options, FILE* out)
      : function_(function), options_(options), out_(out) {}

  // Writes one text's line: its result, or an empty line with a message on
  // standard error. A NUL follows `utf8`.
  void Text(std::string_view utf8, Where where);

  bool AllDone() const { return allDone_; }

 private:
  void Refuse(Where where, std::string_view message);
  void WriteLine(std::string_view text);
  const char* Option() const;

  const FunctionRow& function_;
  const Options& options_;
  FILE* out_;
  bool allDone_ = true;
  HostText input_{};
  cell::Linear result_;
  char line_[kMaxWrittenPerByte * kEncodingBytes + 1];
};

}  // namespace barfont::cli
