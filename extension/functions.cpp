#include "extension/functions.h"

#include <array>
#include <cstring>
#include <string_view>

#include "addin/catalogue.h"
#include "encoders/code128/gs1_128.h"
#include "encoders/eanupc/eanupc.h"

namespace barfont::extension {
namespace {

// EAN-8 reports its refusal as the cell's error value, so the extension runs
// the encoder that prints no message.
constexpr Encoder QuietEncoder(const CatalogueRow& row) {
  return std::string_view(row.entryName) == "soEAN8" ? EncodeEAN8WithoutMessage : row.encoder;
}

const char* gGs1128Refusal = "";

const char* EncodeGs1128FontString(const char* input) {
  const Gs1128Result result = EncodeGs1128(input);
  gGs1128Refusal = result.refusal;
  return result.fontString;
}

const char* Gs1128Refusal() { return gGs1128Refusal; }

constexpr Function kGs1128 = {
    "GS1128", "GS1-128 of element strings such as (01)09501101530003(10)AB1", "Element strings",
    "(AI)data(AI)data..., such as (01)09501101530003(17)150119(10)AB-123",
    EncodeGs1128FontString, Gs1128Refusal};

constexpr std::array<Function, kFunctionCatalogue.size() + 1> MakeFunctions() {
  std::array<Function, kFunctionCatalogue.size() + 1> functions{};
  for (size_t i = 0; i < kFunctionCatalogue.size(); ++i) {
    const CatalogueRow& row = kFunctionCatalogue[i];
    functions[i] = {row.hostName, row.resultDescription, row.inputName, row.inputDescription,
                    QuietEncoder(row), nullptr};
  }
  functions.back() = kGs1128;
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
