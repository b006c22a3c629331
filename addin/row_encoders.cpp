#include "addin/row_encoders.h"

#include <type_traits>

#include "addin/registry.h"
#include "text/ascii.h"

namespace barfont::row_encoders {
Refusal NoDigit(const char* input) {
  for (; *input != '\0'; ++input)
    if (IsDigit(*input)) return {};
  return Refusal::Of("the text holds no digit");
}

template <FontStringWriter write, auto rule>
Encoding OfWriter(const char* input, const char*) {
  // One result, returned in place to the caller on every path.
  Encoding result;
  if constexpr (!std::is_same_v<decltype(rule), std::nullptr_t>) {
    if (const Refusal why = rule(input); !why.Empty()) {
      result.refusal = why;
      return result;
    }
  }
  write(input, result.text);
  if (result.text[0] == '\0') result.refusal = Refusal::Of("the symbology refuses this text");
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
