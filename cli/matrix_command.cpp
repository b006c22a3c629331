#include "cli/matrix_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/latin1.h"
#include "encoders/matrix/matrix.h"
#include "glyphs/glyphs.h"

namespace barfont::cli {
namespace {

using matrix::Function;

class MatrixBatch {
 public:
  MatrixBatch(const Options& options, Function function, FILE* out)
      : options_(options), function_(function), out_(out) {}

  void Text(std::string_view text, const char* kind, long number) {
    const matrix::Result result = matrix::Encode(function_, text, options_.arguments, output_);
    if (!result.refusal.empty()) {
      std::fprintf(stderr, "barfont: %s %ld: %.*s\n", kind, number, int(result.refusal.size()),
                   result.refusal.data());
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

  bool AllDone() const { return allDone_; }

 private:
  const Options& options_;
  const Function function_;
  FILE* out_;
  bool allDone_ = true;
  matrix::Output output_{};
};

}  // namespace

int RunMatrix(const FunctionRow& function, const Options& options, bool inputOpen, FILE* out) {
  if (options.mode == Mode::kRead) {
    std::fprintf(stderr, "barfont: --read: %s has no reading; scan its --svg instead\n",
                 function.hostName);
    return 2;
  }
  MatrixBatch batch(options, function.matrixFunction, out);
  bool read = true;
  if (!options.texts.empty()) {
    long number = 1;
    for (std::string_view text : options.texts) batch.Text(text, "argument", number++);
  } else if (!inputOpen) {
    std::fprintf(stderr, "barfont: standard input is closed\n");
    read = false;
  } else {
    char* line = nullptr;
    size_t capacity = 0;
    long number = 1;
    for (ssize_t length; (length = getline(&line, &capacity, stdin)) >= 0 && !std::ferror(out);
         ++number) {
      if (length > 0 && line[length - 1] == '\n') --length;
      if (length > 0 && line[length - 1] == '\r') --length;
      batch.Text({line, size_t(length)}, "line", number);
    }
    read = !std::ferror(stdin);
    if (!read) std::fprintf(stderr, "barfont: standard input: %s\n", std::strerror(errno));
    std::free(line);
  }
  return read && batch.AllDone() ? 0 : 1;
}

}  // namespace barfont::cli
