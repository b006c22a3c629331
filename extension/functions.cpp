#include "extension/functions.h"

#include <array>
#include <cstring>

#include "addin/catalogue.h"
#include "encoders/code128/code128.h"
#include "encoders/code39/code39.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/numeric/numeric.h"

namespace barfont::extension {
namespace {

// In catalogue order. EAN-8 reports its refusal as the cell's error value,
// so the extension runs the encoder that prints no message.
constexpr std::array<Encoder, kFunctionCatalogue.size()> kEncoders{
    EncodeCode39,   EncodeCode39Mod43, EncodeCode128Auto, EncodeCode128A,
    EncodeCode128B, EncodeCode128C,    EncodeCodabar,     EncodeI2of5,
    EncodeI2of5Mod10, EncodePostnet,   EncodeEAN8WithoutMessage, EncodeEAN13,
    EncodeUPCA,     EncodeMSI,
};

constexpr std::array<Function, kFunctionCatalogue.size()> MakeFunctions() {
  std::array<Function, kFunctionCatalogue.size()> functions{};
  for (size_t i = 0; i < functions.size(); ++i) {
    const CatalogueRow& row = kFunctionCatalogue[i];
    functions[i] = {row.hostName, row.resultDescription, row.inputName, row.inputDescription,
                    kEncoders[i]};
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
