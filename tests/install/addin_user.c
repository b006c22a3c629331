/* A C (and C++) user of the installed header, built with `pkg-config barfont`
   and linked to the installed add-in. */
#include <barfont/addin.h>
#include <stdio.h>

int main(void) {
  uint16_t count = 0;
  char result[BARFONT_BUFFER_SIZE];
  GetFunctionCount(&count);
  soCode39(result, "abc 12");
  printf("%u %s\n", (unsigned)count, result);
  return 0;
}
