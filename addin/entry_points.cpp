#include "addin/entry_points.h"

#include <array>
#include <cstring>

#include "barfont/addin.h"
#include "encoders/code128/code128.h"
#include "encoders/code39/code39.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/numeric/numeric.h"
#include "text/work_string.h"

namespace barfont {
namespace {

using Encoder = const char* (*)(const char* input);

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
  std::memcpy(result, fontString, length);
  result[length] = '\0';
}

}  // namespace
}  // namespace barfont

using barfont::RunEncoder;

extern "C" {

void soCode39(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode39);
}
void soCode39mod43(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode39Mod43);
}
void soCode128(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode128Auto);
}
void soCode128A(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode128A);
}
void soCode128B(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode128B);
}
void soCode128C(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCode128C);
}
void soI2of5(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeI2of5);
}
void soI2of5mod10(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeI2of5Mod10);
}
void soCodabar(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeCodabar);
}
void soPostnet(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodePostnet);
}
void soMSI(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeMSI);
}
void soEAN8(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeEAN8);
}
void soEAN13(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeEAN13);
}
void soUPCA(char* result, const char* input) {
  RunEncoder(result, input, barfont::EncodeUPCA);
}

}  // extern "C"

namespace barfont {

namespace {
constexpr EntryPoint kBuilt[] = {
    {"soCode39", soCode39},
    {"soCode39mod43", soCode39mod43},
    {"soCode128", soCode128},
    {"soCode128A", soCode128A},
    {"soCode128B", soCode128B},
    {"soCode128C", soCode128C},
    {"soI2of5", soI2of5},
    {"soI2of5mod10", soI2of5mod10},
    {"soCodabar", soCodabar},
    {"soPostnet", soPostnet},
    {"soMSI", soMSI},
    {"soEAN8", soEAN8},
    {"soEAN13", soEAN13},
    {"soUPCA", soUPCA},
};
}  // namespace

std::span<const EntryPoint> BuiltEntryPoints() { return kBuilt; }

EntryFunction FindEntryPoint(const char* name) {
  for (const EntryPoint& entry : kBuilt)
    if (std::strcmp(entry.name, name) == 0) return entry.function;
  return nullptr;
}

}  // namespace barfont
