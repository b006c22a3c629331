// The FunctionCatalogue: the fourteen worksheet functions the host discovers
// through GetFunctionCount, GetFunctionData and GetParameterDescription, with
// what every other way in (the command, the tests, the benchmark, the glyph
// families) needs to reach them. Its rows come from addin/functions.inc.
#pragma once

#include <array>

#include "barfont/addin.h"
#include "encoders/code128/code128.h"
#include "encoders/code39/code39.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/numeric/numeric.h"

namespace barfont {

// An exported entry point: writes the FontString of `input` into the host's
// 256-byte `result`.
using EntryFunction = void (*)(char* result, const char* input);
// The encoder an entry point runs: the FontString of `input`, in the
// encoder's static storage until it runs again.
using Encoder = const char* (*)(const char* input);

struct CatalogueRow {
  const char* entryName;  // exported name of the entry point
  const char* hostName;   // upper case
  const char* resultDescription;  // parameter 0, which has no name
  const char* inputName;          // parameter 1
  const char* inputDescription;
  EntryFunction entryPoint;
  Encoder encoder;
  const char* glyphFamily;  // id of the font family that draws the FontStrings
};

inline constexpr int kParameterCount = 2;

inline constexpr std::array<CatalogueRow, BARFONT_FUNCTION_COUNT> kFunctionCatalogue{{
#define BARFONT_FUNCTION(entry, host, encoder, family, result, name, description) \
  {#entry, host, result, name, description, entry, Encode##encoder, family},
#include "addin/functions.inc"
#undef BARFONT_FUNCTION
}};

}  // namespace barfont
