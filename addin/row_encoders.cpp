#include "addin/row_encoders.h"

#include <cstring>
#include <type_traits>

#include "addin/registry.h"
#include "text/ascii.h"

namespace barfont::row_encoders {
namespace {

Encoding SymbologyRefuses() { return Encoding(Refusal::Of("the symbology refuses this text")); }

}  // namespace

Refusal NoDigit(const char* input) {
  for (; *input != '\0'; ++input)
    if (IsDigit(*input)) return {};
  return Refusal::Of("the text holds no digit");
}

template <FontStringWriter write, auto rule>
Encoding OfWriter(const char* input, const char*) {
  if constexpr (!std::is_same_v<decltype(rule), std::nullptr_t>) {
    const Refusal why = rule(input);
    if (!why.Empty()) return Encoding(why);
  }
  Encoding result;
  write(input, result.text);
  if (result.text[0] == '\0') return SymbologyRefuses();
  return result;
}

}  // namespace barfont::row_encoders

namespace barfont {

// Here, where the templates above are defined, so that reading the table at
// run time makes each row's encoder of them.
const FunctionRow* FindFunction(std::string_view hostName) {
  for (const FunctionRow& row : kFunctions)
    if (SameIgnoringCase(row.hostName, hostName)) return &row;
  return nullptr;
}

}  // namespace barfont
