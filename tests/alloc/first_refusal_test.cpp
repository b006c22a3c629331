// The EAN-8 refusal in a process whose standard output was never used, as a
// host's may be: the message must not make the C library allocate a buffer
// for standard output inside the call. Nothing here may write to standard
// output before the call, so this is a program of its own, without gtest.
#include <cstdio>

#include "barfont/addin.h"
#include "bench/allocation_counter.h"

int main() {
  char result[BARFONT_BUFFER_SIZE];
  unsigned long long allocations = 0;
  {
    barfont::bench::AllocationScope counted;
    soEAN8(result, "123");
    allocations = counted.count();
  }
  if (allocations != 0) {
    std::fprintf(stderr, "\nsoEAN8's first refusal made %llu heap allocations\n", allocations);
    return 1;
  }
  std::fprintf(stderr, "\nsoEAN8's first refusal made no heap allocation\n");
  return 0;
}
