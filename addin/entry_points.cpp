// The fourteen exported entry points, one per row of addin/functions.inc.
#include <cstring>

#include "addin/catalogue.h"
#include "barfont/addin.h"
#include "text/font_string_writer.h"

namespace barfont {
namespace {

// Every entry point writes a result: the host's ResultBuffer is not
// initialised, and it reads the cell's text from it after the call. An empty
// input gives the empty text. The encoder writes the FontString straight into
// the ResultBuffer, which holds 256 bytes; a text it refuses may leave its
// work after the NUL, within those bytes.
template <FontStringWriter write>
void RunEncoder(char* result, const char* input) {
  if (input[0] == '\0') {
    result[0] = '\0';
    return;
  }
  write(input, result);
}

}  // namespace
}  // namespace barfont

extern "C" {

#define BARFONT_FUNCTION(entry, host, encoder, ...) \
  void entry(char* result, const char* input) {                   \
    barfont::RunEncoder<barfont::Write##encoder>(result, input);  \
  }
#include "addin/functions.inc"
#undef BARFONT_FUNCTION

}  // extern "C"
