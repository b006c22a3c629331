// The legacy writers' FontStrings as the tests read them: each function's in
// a buffer of its own, valid until that function runs again.
#pragma once

#include "encoders/code128/code128.h"
#include "encoders/code39/code39.h"
#include "encoders/numeric/numeric.h"
#include "text/font_string_writer.h"

namespace barfont {

template <FontStringWriter write>
const char* InOwnStorage(const char* input) {
  static WorkString fontString;
  return write(input, fontString);
}

inline const char* EncodeCode39(const char* input) { return InOwnStorage<WriteCode39>(input); }
inline const char* EncodeCode39Mod43(const char* input) {
  return InOwnStorage<WriteCode39Mod43>(input);
}
inline const char* EncodeCode128Auto(const char* input) {
  return InOwnStorage<WriteCode128Auto>(input);
}
inline const char* EncodeCode128A(const char* input) { return InOwnStorage<WriteCode128A>(input); }
inline const char* EncodeCode128B(const char* input) { return InOwnStorage<WriteCode128B>(input); }
inline const char* EncodeCode128C(const char* input) { return InOwnStorage<WriteCode128C>(input); }
inline const char* EncodeI2of5(const char* input) { return InOwnStorage<WriteI2of5>(input); }
inline const char* EncodeI2of5Mod10(const char* input) {
  return InOwnStorage<WriteI2of5Mod10>(input);
}
inline const char* EncodeCodabar(const char* input) { return InOwnStorage<WriteCodabar>(input); }
inline const char* EncodePostnet(const char* input) { return InOwnStorage<WritePostnet>(input); }
inline const char* EncodeMSI(const char* input) { return InOwnStorage<WriteMSI>(input); }

}  // namespace barfont
