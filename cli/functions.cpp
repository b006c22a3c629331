#include "cli/functions.h"

#include <cstdint>

#include "barfont/addin.h"
#include "cli/command_functions.h"
#include "text/ascii.h"

namespace barfont::cli {
namespace {

// What the catalogue offers and this library has built.
void AddCatalogueFunctions(std::vector<Function>& functions) {
  uint16_t count = 0;
  GetFunctionCount(&count);
  for (uint16_t index = 0; index < count; ++index) {
    char entryName[BARFONT_BUFFER_SIZE], hostName[BARFONT_BUFFER_SIZE];
    char name[BARFONT_BUFFER_SIZE], description[BARFONT_BUFFER_SIZE];
    uint16_t params = 0;
    uint32_t types[2] = {0, 0};
    GetFunctionData(&index, entryName, &params, types, hostName);
    const uint16_t result = 0;
    GetParameterDescription(&index, &result, name, description);
    if (EntryFunction entry = FindEntryPoint(entryName))
      functions.push_back({hostName, entryName, description, entry,
                           glyphs::FamilyOfFunction(hostName), TypedRulesOf(hostName)});
  }
}

}  // namespace

const std::vector<Function>& Functions() {
  static const std::vector<Function> functions = [] {
    std::vector<Function> all;
    AddCatalogueFunctions(all);
    for (const CommandFunction& f : CommandFunctions())
      all.push_back(
          {f.hostName, "-", f.description, f.entry, glyphs::FindFamily(f.family), f.typed});
    return all;
  }();
  return functions;
}

const Function* FindFunction(std::string_view name) {
  for (const Function& function : Functions())
    if (SameIgnoringCase(function.hostName, name)) return &function;
  return nullptr;
}

}  // namespace barfont::cli
