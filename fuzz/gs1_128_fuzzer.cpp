// GS1-128 on any text up to its first NUL, in a heap buffer of its exact
// length: either a FontString or a refusal, never both, and each of them
// fits the host's 256 bytes. The data it carries starts with FNC1 and
// holds at most GS1-128's 48 data characters. Called twice, it gives the
// same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "encoders/code128/code128_rules.h"
#include "encoders/gs1/gs1_128.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

void Check(bool holds, const char* broken, std::string_view input) {
  if (!holds) barfont::fuzz::Fail(broken, "EncodeGs1128", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The replay driver passes no buffer at all for an empty file.
  const std::string_view text =
      size == 0 ? std::string_view() : barfont::fuzz::HostText(data, size);
  const auto input = std::make_unique<char[]>(text.size() + 1);
  if (!text.empty()) std::memcpy(input.get(), text.data(), text.size());
  input[text.size()] = '\0';

  const barfont::Encoding first = barfont::EncodeGs1128(input.get(), nullptr);
  const std::string fontString = first.text, refusal = first.refusal.Text();
  Check(fontString.empty() != refusal.empty(), "a FontString or a refusal", text);
  Check(fontString.size() <= 255 && refusal.size() <= 255, "at most 255 characters", text);
  if (!fontString.empty()) {
    Check(static_cast<uint8_t>(fontString[1]) == barfont::kCode128Fnc1, "FNC1 first", text);
    Check(fontString.back() == ' ', "a closing space", text);
    const std::string_view carried = first.Carried();
    Check(!carried.empty() && static_cast<uint8_t>(carried[0]) == barfont::kCode128Fnc1 &&
              carried.size() <= 1 + barfont::kGs1128MaxDataCharacters,
          "FNC1 and at most 48 data characters carried", text);
  }
  for (char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", text);
  Check(std::string_view(input.get()) == text, "the input left as it was", text);

  const barfont::Encoding again = barfont::EncodeGs1128(input.get(), nullptr);
  Check(fontString == again.text && refusal == again.refusal.Text(), "the same twice", text);
  return 0;
}
