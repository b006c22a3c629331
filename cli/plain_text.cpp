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

// The --arg values as the long writer takes them: nullptr for one left out.
std::span<const char* const> PlainTextBatch::Optional() {
  size_t count = 0;
  for (std::string_view argument : options_.arguments)
    optional_[count++] = argument.empty() ? nullptr : argument.data();  // argv: NUL-terminated
  return {optional_.data(), count};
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
  result_[0] = '\0';
  if (input_.length > 0) {
    if (options_.mode == Mode::kRead) function_.readBack(input_.bytes, result_);
    else if (function_.writeLong != nullptr) function_.writeLong(input_.bytes, Optional(), result_);
    else function_.writeQuietly(input_.bytes, result_);
  }
  if (result_[0] == '\0') {
    const char* why = input_.length > 0 && function_.refusal ? function_.refusal() : "";
    Refuse(where, why[0] != '\0'
                      ? std::string(why)
                      : std::string(function_.hostName) + " gives nothing for this text");
    return WriteLine("");
  }
  WriteLine(result_);
}

}  // namespace barfont::cli
