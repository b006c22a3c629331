// The texts of one run of the command, each encoded by one function and
// printed on a line of its own (or, for --svg, drawn).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/functions.h"
#include "cli/latin1.h"
#include "cli/options.h"

namespace barfont::cli {

// Where a text came from, for messages: "argument 2", "line 7".
struct Where {
  const char* kind;
  long number;
};

class Batch {
 public:
  Batch(const Function& function, const Options& options, FILE* out)
      : function_(function), options_(options), out_(out) {}

  // Encodes one text and writes its line: an empty line when it gives no
  // FontString, with a message on standard error.
  void Text(std::string_view utf8, Where where);

  // False once any text was refused.
  bool AllDone() const { return allDone_; }

 private:
  // The FontString of the text in result_, or false after a message.
  bool Encode(std::string_view utf8, Where where);
  void Refuse(Where where, const std::string& message);
  void WriteLine(std::string_view bytes);

  const Function& function_;
  const Options& options_;
  FILE* out_;
  bool allDone_ = true;
  HostText input_{};
  char result_[kMaxTextBytes + 1] = {};
  std::string reason_, line_;
};

}  // namespace barfont::cli
