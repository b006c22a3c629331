// How every encoder gives its FontString. Each comes twice:
//
//   const char* WriteX(const char* input, char* fontString);
//   const char* EncodeX(const char* input);  // InOwnStorage<WriteX>
//
// WriteX writes the FontString, at most 255 characters and the NUL, into the
// caller's buffer of kWorkStringBytes (the legacy entry points pass the
// host's result buffer straight through) and gives that buffer. EncodeX
// writes into a WorkString of its own, valid until the same EncodeX runs
// again. Either gives the empty text for a text the encoder refuses.
#pragma once

#include "text/work_string.h"

namespace barfont {

using FontStringWriter = const char* (*)(const char* input, char* fontString);

template <FontStringWriter write>
const char* InOwnStorage(const char* input) {
  static WorkString fontString;
  return write(input, fontString);
}

}  // namespace barfont
