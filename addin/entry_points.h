// The entry points built into this library, by their exported names, so that
// tools and tests in this repository reach them the way a host does: by name,
// through the catalogue.
#pragma once

#include <span>

namespace barfont {

using EntryFunction = void (*)(char* result, const char* input);

struct EntryPoint {
  const char* name;
  EntryFunction function;
};

std::span<const EntryPoint> BuiltEntryPoints();

// The built entry point of that exported name, or nullptr.
EntryFunction FindEntryPoint(const char* name);

}  // namespace barfont
