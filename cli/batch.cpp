#include "cli/batch.h"

#include "glyphs/glyphs.h"

namespace barfont::cli {

void Batch::Refuse(Where where, const std::string& message) {
  std::fprintf(stderr, "barfont: %s %ld: %s\n", where.kind, where.number, message.c_str());
  allDone_ = false;
}

bool Batch::Encode(std::string_view utf8, Where where) {
  if (!Utf8ToLatin1(utf8, input_, reason_)) {
    Refuse(where, reason_);
    return false;
  }
  if (input_.TooLong()) {
    Refuse(where, std::to_string(input_.length) + " bytes: a cell passes at most " +
                      std::to_string(kMaxTextBytes) + ", so the text is refused whole");
    return false;
  }
  function_.entry(result_, input_.bytes);
  if (result_[0] == '\0') {
    Refuse(where, function_.hostName + " gives no barcode for this text");
    return false;
  }
  return true;
}

void Batch::WriteLine(std::string_view bytes) {
  line_.clear();
  switch (options_.output) {
    case Output::kUtf8: AppendLatin1AsUtf8(bytes, line_); break;
    case Output::kLatin1: line_.append(bytes); break;
    case Output::kHex: AppendHex(bytes, line_); break;
  }
  line_.push_back('\n');
  std::fwrite(line_.data(), 1, line_.size(), out_);
}

void Batch::Text(std::string_view utf8, Where where) {
  if (!Encode(utf8, where)) {
    if (options_.mode != Mode::kSvg) WriteLine("");
    return;
  }
  if (options_.mode == Mode::kSvg) {
    const std::string svg = glyphs::SvgOf(*function_.family, result_);
    std::fwrite(svg.data(), 1, svg.size(), out_);
    return;
  }
  WriteLine(result_);
}

}  // namespace barfont::cli
