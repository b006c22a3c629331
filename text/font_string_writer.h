// How a legacy writer gives its FontString:
//
//   const char* WriteX(const char* input, char* fontString);
//
// WriteX writes the FontString, at most 255 characters and the NUL, into the
// caller's buffer of kWorkStringBytes (the legacy entry points pass the
// host's result buffer straight through) and gives that buffer; the empty
// text for a text the symbology refuses.
#pragma once

#include "text/work_string.h"

namespace barfont {

using FontStringWriter = const char* (*)(const char* input, char* fontString);

}  // namespace barfont
