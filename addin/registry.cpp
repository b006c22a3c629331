#include "addin/registry.h"

namespace barfont {

const FunctionRow* FindFunction(std::string_view hostName) {
  for (const FunctionRow& row : kFunctions)
    if (SameIgnoringCase(row.hostName, hostName)) return &row;
  return nullptr;
}

}  // namespace barfont
