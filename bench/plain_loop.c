/* The floor of the command's throughput: a plain C loop over the add-in
   library, with no checks at all. Reads lines from standard input, gives each
   to soEAN13 and writes the FontString and a line feed. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "barfont/addin.h"

int main(void) {
  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  char result[BARFONT_BUFFER_SIZE + 1];
  while ((length = getline(&line, &capacity, stdin)) >= 0) {
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
    soEAN13(result, line);
    const size_t size = strlen(result);
    result[size] = '\n';
    fwrite(result, 1, size + 1, stdout);
  }
  free(line);
  return 0;
}
