// barfont: the worksheet functions of the registry from a shell, each text
// encoded as a spreadsheet cell would be, with 256-byte buffers.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "addin/registry.h"
#include "cli/batch.h"
#ifdef BARFONT_MATRIX
#include "cli/matrix_command.h"
#endif
#include "cli/options.h"
#include "cli/plain_text.h"
#include "extension/arguments.h"
#include "glyphs/glyphs.h"
#include "text/ascii.h"

namespace {

using barfont::cli::Mode;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// A descriptor among 0, 1 and 2 that the command was started without would
// be the next one opened: a FontString stream or a file could land on
// standard error, or messages on standard output. Each gets /dev/null; the
// answer says whether standard input and output were there.
struct StandardStreams {
  bool input = true, output = true;
};
StandardStreams OpenMissingStandardStreams() {
  StandardStreams open;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 0) open.input = false;
    if (fd == 1) open.output = false;
    if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) std::abort();
  }
  return open;
}

// Flushes and closes a stream the command wrote; false after a message.
bool Finish(FILE* out) {
  // After a failed write, errno still tells why, when the flush has nothing
  // left to try.
  bool written = std::fflush(out) == 0 && !std::ferror(out);
  int error = errno;
  if (std::fclose(out) != 0 && written) written = false, error = errno;
  if (!written)
    std::fprintf(stderr, "barfont: standard output: %s\n", std::strerror(error != 0 ? error : EIO));
  return written;
}

int Finished(int status, FILE* out) { return Finish(out) ? status : kExitFailed; }

// The FontString stream keeps a descriptor of its own, and the process's
// standard output goes to /dev/null, so that line N of our output answers
// input N whatever else in the process writes to standard output.
FILE* TakeOverStandardOutput() {
  std::fflush(stdout);
  const int own = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (own < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) return nullptr;
  close(null);
  return fdopen(own, "w");
}

int DumpGlyphs(std::string_view id) {
  for (const barfont::glyphs::Family* family : barfont::glyphs::Families()) {
    if (!barfont::SameIgnoringCase(family->id, id)) continue;
    std::fputs(barfont::glyphs::GlyphsJson(*family).c_str(), stdout);
    return Finished(kExitOk, stdout);
  }
  std::fprintf(stderr, "barfont: unknown font family '%.*s'\n", int(id.size()), id.data());
  return kExitUsage;
}

// One line per function: its name, its entry point ("-" for none) and its
// description.
void PrintListLine(const barfont::FunctionRow& f) {
  int width = 0;
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    width = std::max(width, static_cast<int>(std::strlen(row.hostName)));
  std::printf("%-*s %-14s %s\n", width, f.hostName, f.entryName ? f.entryName : "-", f.description);
}

// Below a named function's line, what it gives and the worksheet function's
// arguments as Calc lists them, each after the way the command takes it:
// the TEXT, an --arg, or --strict for the extension's strict argument.
void PrintListDetails(const barfont::FunctionRow& f) {
  if (f.kind == barfont::FunctionKind::kMatrix)
    std::printf("  result    2D, font family %.*s\n", int(f.glyphFamily.size()),
                f.glyphFamily.data());
  else if (f.GivesPlainText()) std::printf("  result    plain text\n");
  else
    std::printf("  result    linear, font family %.*s\n", int(f.glyphFamily.size()),
                f.glyphFamily.data());
  for (size_t i = 0; i < barfont::extension::ArgumentCount(f); ++i) {
    const barfont::Argument& argument = barfont::extension::ArgumentAt(f, i);
    const char* way = i == 0 ? "TEXT" : i < f.Arguments().size() ? "--arg" : "--strict";
    std::printf("  %-9s %s: %s\n", way, argument.name, argument.description);
  }
}

// Every function, or those named, each with its details; nothing when a
// name is unknown.
int List(const barfont::cli::Options& options) {
  std::vector<const barfont::FunctionRow*> named;
  for (const std::string_view name : options.texts) {
    named.push_back(barfont::FindFunction(name));
    if (named.back() == nullptr) {
      std::fprintf(stderr, "barfont: unknown function '%.*s' (see barfont --list)\n",
                   int(name.size()), name.data());
      return kExitUsage;
    }
  }
  if (named.empty())
    for (const barfont::FunctionRow& f : barfont::kFunctions) PrintListLine(f);
  for (const barfont::FunctionRow* function : named) {
    PrintListLine(*function);
    PrintListDetails(*function);
  }
  return Finished(kExitOk, stdout);
}

// Each line of standard input, LF or CRLF, into a Batch, a PlainTextBatch or a MatrixBatch.
template <typename AnyBatch>
bool EncodeLines(AnyBatch& batch, FILE* out) {
  char* line = nullptr;
  size_t capacity = 0;
  long number = 1;
  for (ssize_t length; (length = getline(&line, &capacity, stdin)) >= 0 && !std::ferror(out);
       ++number) {
    if (length > 0 && line[length - 1] == '\n') --length;
    if (length > 0 && line[length - 1] == '\r') --length;
    line[length] = '\0';
    batch.Text({line, size_t(length)}, {"line", number});
  }
  const bool read = !std::ferror(stdin);
  if (!read) std::fprintf(stderr, "barfont: standard input: %s\n", std::strerror(errno));
  std::free(line);
  return read;
}

template <typename AnyBatch>
int RunBatch(AnyBatch& batch, const barfont::cli::Options& options, const StandardStreams& streams,
             FILE* out);

int Run(const barfont::cli::Options& options, const StandardStreams& streams) {
  const barfont::FunctionRow* function = barfont::FindFunction(options.name);
  if (function == nullptr) {
    std::fprintf(stderr, "barfont: unknown function '%.*s' (see barfont --list)\n",
                 int(options.name.size()), options.name.data());
    return kExitUsage;
  }
  const bool matrix = function->kind == barfont::FunctionKind::kMatrix;
#ifndef BARFONT_MATRIX
  if (matrix) {
    std::fprintf(stderr, "barfont: %s: this barfont was built without libzint\n",
                 function->hostName);
    return kExitFailed;
  }
#endif
  if (matrix && options.mode == barfont::cli::Mode::kRead) {
    std::fprintf(stderr, "barfont: --read: %s has no reading; scan its --svg instead\n",
                 function->hostName);
    return kExitUsage;
  }
  if (options.legacy && !function->InLegacyCatalogue()) {
    std::fprintf(stderr, "barfont: --legacy: %s is not a function of the legacy add-in\n",
                 function->hostName);
    return kExitUsage;
  }
  // A linear function takes as many as it has optional arguments.
  if (!matrix && options.arguments.size() > function->Arguments().size() - 1) {
    std::fprintf(stderr, "barfont: %s takes %s optional argument (--arg)\n", function->hostName,
                 function->Arguments().size() > 1 ? "one" : "no");
    return kExitUsage;
  }
  FILE* out = TakeOverStandardOutput();
  if (out == nullptr) {
    std::perror("barfont: standard output");
    return kExitFailed;
  }
  static char buffer[1 << 16];
  std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
#ifdef BARFONT_MATRIX
  if (matrix) {
    barfont::cli::MatrixBatch batch(*function, options, out);
    return RunBatch(batch, options, streams, out);
  }
#endif
  if (function->GivesPlainText()) {
    barfont::cli::PlainTextBatch batch(*function, options, out);
    return RunBatch(batch, options, streams, out);
  }
  const barfont::glyphs::Family* family = barfont::glyphs::FindFamily(function->glyphFamily);
  barfont::cli::Batch batch(*function, *family, options, out);
  return RunBatch(batch, options, streams, out);
}

// The texts of the arguments, else the lines of standard input.
template <typename AnyBatch>
int RunBatch(AnyBatch& batch, const barfont::cli::Options& options, const StandardStreams& streams,
             FILE* out) {
  bool read = true;
  if (!options.texts.empty()) {
    long number = 1;
    for (std::string_view text : options.texts) batch.Text(text, {"argument", number++});
  } else if (!streams.input) {
    std::fprintf(stderr, "barfont: standard input is closed\n");
    read = false;
  } else {
    read = EncodeLines(batch, out);
  }
  const bool written = Finish(out);
  return read && written && batch.AllDone() ? kExitOk : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const StandardStreams streams = OpenMissingStandardStreams();
  std::string error;
  const std::optional<barfont::cli::Options> options =
      barfont::cli::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "barfont: %s\nTry 'barfont --help' for the usage.\n", error.c_str());
    return kExitUsage;
  }
  if (!streams.output) {
    std::fprintf(stderr, "barfont: standard output is closed\n");
    return kExitFailed;
  }
  switch (options->mode) {
    case Mode::kHelp:
      std::fputs(barfont::cli::Usage().c_str(), stdout);
      return Finished(kExitOk, stdout);
    case Mode::kVersion:
      std::printf("barfont %s\n", BARFONT_VERSION);
      return Finished(kExitOk, stdout);
    case Mode::kList: return List(*options);
    case Mode::kGlyphs: return DumpGlyphs(options->name);
    case Mode::kEncode:
    case Mode::kRead:
    case Mode::kSvg: break;
  }
  return Run(*options, streams);
}
