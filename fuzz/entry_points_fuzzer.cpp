// One entry point per input: the first byte picks the catalogue row, the rest
// up to the first NUL is the cell's text.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  barfont::fuzz::CaptureStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const barfont::fuzz::EntryPick entry = barfont::fuzz::PickEntryPoint(data[0]);
  barfont::fuzz::CallChecked(entry, barfont::fuzz::HostText(data + 1, size - 1));
  return 0;
}
