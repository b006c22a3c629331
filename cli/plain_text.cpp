#include "cli/plain_text.h"

#include <algorithm>
#include <string>

#include "glyphs/typed.h"

namespace barfont::cli {

void PlainTextBatch::Refuse(Where where, std::string_view message) {
  std::fprintf(stderr, "barfont: %s %ld: %.*s\n", where.kind, where.number, int(message.size()),
               message.data());
  allDone_ = false;
}

void PlainTextBatch::WriteLine(std::string_view text) {
  char* end = line_;
  switch (options_.output) {
    case Output::kUtf8: end = glyphs::WriteEscaped(text, line_); break;
    case Output::kLatin1: end = std::copy(text.begin(), text.end(), line_); break;
    case Output::kHex: end = WriteHex(text, line_); break;
  }
  *end++ = '\n';
  std::fwrite(line_, 1, static_cast<size_t>(end - line_), out_);
}

// The first --arg value, the function's option: nullptr for one left out.
const char* PlainTextBatch::Option() const {
  if (options_.arguments.empty() || options_.arguments[0].empty()) return nullptr;
  return options_.arguments[0].data();  // argv: NUL-terminated
}

void PlainTextBatch::Text(std::string_view utf8, Where where) {
  if (options_.mode == Mode::kSvg) {
    Refuse(where, std::string(function_.hostName) +
                      " gives plain text, which no barcode font draws: there is no SVG of it");
    return;
  }
  std::string reason;
  if (!Utf8ToLatin1(utf8, input_, reason)) {
    Refuse(where, reason);
    return WriteLine("");
  }
  if (input_.TooLong()) {
    Refuse(where, std::to_string(input_.length) + " bytes: a cell passes at most " +
                      std::to_string(kMaxTextBytes) + ", so the text is refused whole");
    return WriteLine("");
  }
  if (input_.length == 0) {
    Refuse(where, std::string(function_.hostName) + " gives nothing for this text");
    return WriteLine("");
  }
  if (options_.mode == Mode::kRead) {
    result_.encoding = function_.readBack(input_.bytes, nullptr);
  } else {
    cell::Evaluate(function_, input_.bytes, Option(), cell::Check::kScans, result_);
  }
  if (result_.encoding.Refused()) {
    Refuse(where, result_.encoding.refusal.View());
    return WriteLine("");
  }
  WriteLine(result_.encoding.Text());
}

}  // namespace barfont::cli
