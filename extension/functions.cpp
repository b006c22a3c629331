#include "extension/functions.h"

#include <array>
#include <cstring>
#include <string_view>

#include "addin/catalogue.h"
#include "encoders/eanupc/eanupc.h"

namespace barfont::extension {
namespace {

// EAN-8 reports its refusal as the cell's error value, so the extension runs
// the encoder that prints no message.
constexpr Encoder QuietEncoder(const CatalogueRow& row) {
  return std::string_view(row.entryName) == "soEAN8" ? EncodeEAN8WithoutMessage : row.encoder;
}

constexpr std::array<Function, kFunctionCatalogue.size()> MakeFunctions() {
  std::array<Function, kFunctionCatalogue.size()> functions{};
  for (size_t i = 0; i < functions.size(); ++i) {
    const CatalogueRow& row = kFunctionCatalogue[i];
    functions[i] = {row.hostName, row.resultDescription, row.inputName, row.inputDescription,
                    QuietEncoder(row)};
  }
  return functions;
}

constexpr auto kFunctions = MakeFunctions();

}  // namespace

std::span<const Function> Functions() { return kFunctions; }

const Function* FindFunction(const char* name) {
  for (const Function& function : kFunctions)
    if (std::strcmp(function.name, name) == 0) return &function;
  return nullptr;
}

}  // namespace barfont::extension
