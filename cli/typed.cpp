#include "cli/typed.h"

#include <cstdint>

#include "encoders/code128/code128_rules.h"
#include "text/ascii.h"
#include "text/trimmed_input.h"

namespace barfont::cli {
namespace {

constexpr char kGroupSeparator = 29;


}  // namespace

TypedComparison::TypedComparison(const TypedRules& rules) : rules_(rules) {
  for (size_t byte = 0; byte < sizeof compared_; ++byte) {
    const char c = static_cast<char>(byte);
    const bool separator = c == ' ' || c == '-' || c == '.' || c == '/';
    compared_[byte] = rules.separators && separator ? '\0' : rules.lowerCase ? ToUpperAscii(c) : c;
  }
}

// The typed text as the rules compare it, in typed_.
void TypedComparison::Normalize(std::string_view typed) {
  size_t length = 0;
  for (const char c : typed) {
    const auto byte = static_cast<uint8_t>(c);
    if (rules_.fnc1 && byte == kCode128Fnc1) {
      if (length > 0) typed_[length++] = kGroupSeparator;
      continue;  // first, the GS1 mark
    }
    typed_[length] = compared_[byte];
    length += compared_[byte] != '\0';
  }
  typedLength_ = length;
}

// A reading holds no separator and no lower case letter, so it is compared
// as it stands: the main symbol, without or with its check characters, and
// the add-on after it without the space between.
bool TypedComparison::ReadsAsTyped(std::string_view typed, const glyphs::Reading& reading) {
  typed = TrimSpaces(typed);
  const std::string_view main = reading.Main(), addOn = reading.AddOn();
  const size_t check = static_cast<size_t>(rules_.checkCharacters);
  // The common case first: typed as the barcode carries it, but for the
  // check characters the function adds.
  if (addOn.empty() && main.size() >= check && typed == main.substr(0, main.size() - check))
    return true;

  Normalize(typed);
  const std::string_view wanted(typed_, typedLength_);
  const auto same = [&](std::string_view symbol) {
    return wanted.size() == symbol.size() + addOn.size() && wanted.starts_with(symbol) &&
           wanted.ends_with(addOn);
  };
  const auto sameWithOrWithoutCheck = [&](std::string_view symbol) {
    symbol = TrimSpaces(symbol);
    return same(symbol) ||
           (check > 0 && symbol.size() >= check && same(symbol.substr(0, symbol.size() - check)));
  };
  return sameWithOrWithoutCheck(main) ||
         (rules_.startAndStop && main.size() >= 2 &&
          sameWithOrWithoutCheck(main.substr(1, main.size() - 2)));
}

}  // namespace barfont::cli
