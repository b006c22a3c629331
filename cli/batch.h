// The texts of one run of the command, each encoded by one function and
// printed on a line of its own (or, for --svg, drawn).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "cli/latin1.h"
#include "cli/options.h"
#include "extension/core/cell.h"
#include "glyphs/reading.h"

namespace barfont::cli {

// Where a text came from, for messages: "argument 2", "line 7".
struct Where {
  const char* kind;
  long number;
};

class Batch {
 public:
  Batch(const FunctionRow& function, const glyphs::Family& family, const Options& options,
        FILE* out)
      : function_(function),
        family_(family),
        options_(options),
        out_(out),
        asciiGlyphs_(AllGlyphsAscii(family)) {}

  // Encodes one text and writes its line: an empty line when it gives no
  // FontString, with a message on standard error. A NUL follows `utf8`.
  void Text(std::string_view utf8, Where where);

  // False once any text was refused.
  bool AllDone() const { return allDone_; }

 private:
  // The FontString of the text in result_, or false after a message.
  bool Encode(std::string_view utf8, Where where);
  void Refuse(Where where, const std::string& message);
  // The FontString, or with `reading` what a scanner reads.
  void WriteLine(std::string_view bytes, bool reading = false);
  void WriteFontString(size_t length);
  static bool AllGlyphsAscii(const glyphs::Family& family);

  const FunctionRow& function_;
  const glyphs::Family& family_;
  const Options& options_;
  FILE* out_;
  bool allDone_ = true;
  // The font holds no glyph above 127: a FontString that reads has no such byte.
  const bool asciiGlyphs_;
  HostText input_{};
  HostText option_{};
  // The cell's FontString, with room for the line feed after it, or its
  // refusal; what a scanner reads of it and the warning.
  cell::Linear result_;
  std::string reason_;
  // The longest line: a reading of glyphs::kMaxReading bytes, escaped.
  char line_[kMaxWrittenPerByte * glyphs::kMaxReading + 1];
};

}  // namespace barfont::cli
