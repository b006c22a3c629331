// The legacy catalogue's exported entry points, each running its registry
// row's writer.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "text/font_string_writer.h"

namespace barfont {
namespace {

// The legacy row of that entry point's name, or the count of rows. Names,
// not addresses, are compared: an exported function's address is no
// constant where the sanitizers instrument the build.
consteval size_t RowOf(std::string_view entryName) {
  for (size_t i = 0; i < std::size(kFunctions); ++i)
    if (kFunctions[i].InLegacyCatalogue() && kFunctions[i].entryName == entryName) return i;
  return std::size(kFunctions);
}

// The whole message, with no line end, written straight to descriptor 1
// after whatever the host left in the stdio buffer. Going through stdio
// would make the C library allocate a buffer for a stream the host never
// used, inside the call.
void WriteToStandardOutput(std::string_view message) {
  std::fflush(stdout);
  size_t written = 0;
  while (written < message.size()) {
    const ssize_t n = write(STDOUT_FILENO, message.data() + written, message.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
}

template <size_t row>
void RunEntryPoint(char* result, const char* input) {
  static_assert(row < std::size(kFunctions), "every entry point has its registry row");
  // Constants, so that the add-in refers to this writer alone, not to the
  // table (see addin/registry.h).
  constexpr FontStringWriter write = kFunctions[row].legacyWrite;
  constexpr const char* message = kFunctions[row].legacyRefusalMessage;
  WriteResult(write, input, result);
  if constexpr (message != nullptr)
    if (input[0] != '\0' && result[0] == '\0') WriteToStandardOutput(message);
}

}  // namespace
}  // namespace barfont

#define BARFONT_ENTRY_POINT(name)                                 \
  void name(char* result, const char* input) {                    \
    barfont::RunEntryPoint<barfont::RowOf(#name)>(result, input); \
  }

extern "C" {
BARFONT_ENTRY_POINT(soCode39)
BARFONT_ENTRY_POINT(soCode39mod43)
BARFONT_ENTRY_POINT(soCode128)
BARFONT_ENTRY_POINT(soCode128A)
BARFONT_ENTRY_POINT(soCode128B)
BARFONT_ENTRY_POINT(soCode128C)
BARFONT_ENTRY_POINT(soCodabar)
BARFONT_ENTRY_POINT(soI2of5)
BARFONT_ENTRY_POINT(soI2of5mod10)
BARFONT_ENTRY_POINT(soPostnet)
BARFONT_ENTRY_POINT(soEAN8)
BARFONT_ENTRY_POINT(soEAN13)
BARFONT_ENTRY_POINT(soUPCA)
BARFONT_ENTRY_POINT(soMSI)
}  // extern "C"
