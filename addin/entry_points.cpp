// The legacy catalogue's exported entry points, each running its registry
// row's writer.
#include "addin/registry.h"
#include "barfont/addin.h"

namespace barfont {
namespace {

// The writer of the legacy row whose entry point is `entry`.
consteval FontStringWriter WriterOf(EntryFunction entry) {
  for (const FunctionRow& row : kFunctions)
    if (row.entryPoint == entry) return row.write;
  return nullptr;
}

template <EntryFunction entry>
void RunEntryPoint(char* result, const char* input) {
  constexpr FontStringWriter write = WriterOf(entry);
  static_assert(write != nullptr, "every entry point has its registry row");
  WriteResult(write, input, result);
}

}  // namespace
}  // namespace barfont

#define BARFONT_ENTRY_POINT(name) \
  void name(char* result, const char* input) { \
    barfont::RunEntryPoint<name>(result, input); \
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
