// The entry points by their exported names, so that tools and tests in this
// repository reach them the way a host does: by name, through the catalogue.
#pragma once

#include "addin/catalogue.h"

namespace barfont {

// The entry point of that exported name, or nullptr.
EntryFunction FindEntryPoint(const char* name);

}  // namespace barfont
