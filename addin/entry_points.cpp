// The fourteen exported entry points, one per row of addin/functions.inc.
#include <cstring>

#include "addin/catalogue.h"
#include "barfont/addin.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// Every entry point writes a result: the host's ResultBuffer is not
// initialised, and it reads the cell's text from it after the call. An empty
// input gives the empty text.
void RunEncoder(char* result, const char* input, Encoder encode) {
  if (input[0] == '\0') {
    result[0] = '\0';
    return;
  }
  const char* fontString = encode(input);
  const size_t length = strnlen(fontString, kWorkStringMaxLength);
  CopyText(result, fontString, length);
  result[length] = '\0';
}

}  // namespace
}  // namespace barfont

extern "C" {

#define BARFONT_FUNCTION(entry, host, encoder, ...) \
  void entry(char* result, const char* input) { barfont::RunEncoder(result, input, barfont::encoder); }
#include "addin/functions.inc"
#undef BARFONT_FUNCTION

}  // extern "C"
