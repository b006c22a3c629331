// Functions the command offers beyond the add-in's catalogue. Each is called
// like an entry point; a refusal leaves the empty text and says why.
#pragma once

#include <span>

#include "addin/entry_points.h"
#include "cli/typed.h"

namespace barfont::cli {

struct CommandFunction {
  const char* hostName;
  const char* description;
  const char* family;  // the glyph family that draws its FontStrings
  EntryFunction entry;
  TypedRules typed;  // how its reading compares with LastCall::data
};

std::span<const CommandFunction> CommandFunctions();

// What the last call of a command function's entry made of its text.
struct LastCall {
  const char* refusal;  // why it gave the empty text, or ""
  // The text its barcode carries, to compare with the barcode's reading in
  // place of the typed text (which the function transforms); "" on refusal.
  const char* data;
};

// The last call of `entry`, for a command function; nullptr for any other.
const LastCall* LastCallOf(EntryFunction entry);

}  // namespace barfont::cli
