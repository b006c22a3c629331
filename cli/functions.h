// The worksheet functions the command offers: the catalogue's, found as a
// spreadsheet finds them, then any function of the command's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "addin/entry_points.h"
#include "cli/typed.h"
#include "glyphs/glyphs.h"

namespace barfont::cli {

struct Function {
  std::string hostName;
  std::string entryName;
  std::string description;
  EntryFunction entry;
  const glyphs::Family* family;  // the font that draws its FontStrings
  TypedRules typed;
};

// In catalogue order; functions that are no catalogue row follow.
const std::vector<Function>& Functions();

// By host name in any case, or nullptr.
const Function* FindFunction(std::string_view name);

}  // namespace barfont::cli
