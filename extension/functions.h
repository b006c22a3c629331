// The worksheet functions of the Calc extension: the legacy catalogue's
// fourteen, under the same host-side names and texts, each with the encoder
// its entry point runs, then the extension's own GS1128.
#pragma once

#include <span>

#include "addin/catalogue.h"

namespace barfont::extension {

struct Function {
  const char* name;  // the UNO method name, which is also the display name
  const char* description;
  const char* argumentName;
  const char* argumentDescription;
  Encoder encode;  // gives the empty text for a refusal, and prints nothing
  // Why the last call of `encode` gave the empty text, or nullptr where the
  // encoder does not say.
  const char* (*refusal)();
};

std::span<const Function> Functions();

// The function of that method name (exact), or nullptr.
const Function* FindFunction(const char* name);

}  // namespace barfont::extension
