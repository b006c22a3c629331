#include "cli/matrix_command.h"

#include <algorithm>
#include <string>

#include "cli/latin1.h"
#include "encoders/matrix/matrix.h"
#include "glyphs/glyphs.h"

namespace barfont::cli {

void MatrixBatch::Text(std::string_view text, Where where) {
  const matrix::Result result = matrix::Encode(function_, text, options_.arguments, output_);
  if (!result.refusal.empty()) {
    std::fprintf(stderr, "barfont: %s %ld: %.*s\n", where.kind, where.number,
                 int(result.refusal.size()), result.refusal.data());
    allDone_ = false;
    if (options_.mode != Mode::kSvg) std::fputc('\n', out_);
    return;
  }
  if (options_.mode == Mode::kSvg) {
    const std::string drawing = glyphs::SvgOf(*glyphs::FindFamily("matrix"), result.fontString);
    std::fwrite(drawing.data(), 1, drawing.size(), out_);
    return;
  }
  if (options_.output == Output::kHex) {
    // Line by line, the line feeds kept as line breaks.
    for (size_t start = 0; start < result.fontString.size();) {
      const size_t end = std::min(result.fontString.find('\n', start), result.fontString.size());
      char line[kMaxWrittenPerByte * matrix::kMaxLines + 1];
      char* written = WriteHex(result.fontString.substr(start, end - start), line);
      *written++ = '\n';
      std::fwrite(line, 1, size_t(written - line), out_);
      start = end + 1;
    }
  } else {
    // The glyphs are ASCII: UTF-8 and Latin-1 alike.
    std::fwrite(result.fontString.data(), 1, result.fontString.size(), out_);
    std::fputc('\n', out_);
  }
  std::fputc('\n', out_);
}

}  // namespace barfont::cli
