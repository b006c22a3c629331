#include "cli/command_functions.h"

#include <cstring>

#include "barfont/addin.h"
#include "encoders/code128/gs1_128.h"

namespace barfont::cli {
namespace {

LastCall gGs1128 = {"", ""};

void Gs1128(char* result, const char* input) {
  const Gs1128Result encoded = EncodeGs1128(input);
  gGs1128 = {encoded.refusal, encoded.data};
  const size_t length = strnlen(encoded.fontString, BARFONT_BUFFER_SIZE - 1);
  std::memcpy(result, encoded.fontString, length);
  result[length] = '\0';
}

constexpr CommandFunction kFunctions[] = {
    {"GS1128", "GS1-128 of element strings such as (01)09501101530003(10)AB1", "code128",
     Gs1128, {.fnc1 = true}},
};

}  // namespace

std::span<const CommandFunction> CommandFunctions() { return kFunctions; }

const LastCall* LastCallOf(EntryFunction entry) { return entry == Gs1128 ? &gGs1128 : nullptr; }

}  // namespace barfont::cli
