// The entry points by their exported names, so that tools and tests in this
// repository reach them the way a host does: by name, through the catalogue.
// Inline, so that the add-in, which no caller asks by name, holds none of it.
#pragma once

#include <cstring>

#include "addin/catalogue.h"

namespace barfont {

// The entry point of that exported name, or nullptr.
inline EntryFunction FindEntryPoint(const char* name) {
  for (const CatalogueRow& row : kFunctionCatalogue)
    if (std::strcmp(row.entryName, name) == 0) return row.entryPoint;
  return nullptr;
}

}  // namespace barfont
