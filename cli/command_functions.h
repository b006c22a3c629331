// Functions the command offers beyond the add-in's catalogue. Each is called
// like an entry point; a refusal leaves the empty text and says why.
#pragma once

#include <span>

#include "addin/entry_points.h"

namespace barfont::cli {

struct CommandFunction {
  const char* hostName;
  const char* description;
  const char* family;  // the glyph family that draws its FontStrings
  EntryFunction entry;
};

std::span<const CommandFunction> CommandFunctions();

// Why the last call of `entry` gave the empty text, for a command function;
// nullptr for any other entry.
const char* RefusalOf(EntryFunction entry);

}  // namespace barfont::cli
