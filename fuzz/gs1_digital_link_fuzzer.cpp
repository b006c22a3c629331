// GS1 Digital Link on any text up to its first NUL, in heap buffers of their
// exact length. The text up to a first line feed is also tried as a stem.
// Each way gives a result or a refusal, never both, within
// kDigitalLinkBytes; a URI written reads back to element strings that
// write the same URI, and the element strings of a URI read write a URI
// that does the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "encoders/gs1/gs1_digital_link.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

void Check(bool holds, const char* broken, std::string_view input) {
  if (!holds) barfont::fuzz::Fail(broken, "GS1DIGITALLINK", input);
}

std::unique_ptr<char[]> Exact(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  if (!text.empty()) std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

void CheckResult(const barfont::Encoding& result, std::string_view input) {
  const std::string_view text = result.Text(), refusal = result.refusal.View();
  Check(text.empty() != refusal.empty(), "a result or a refusal", input);
  Check(text.size() < barfont::kDigitalLinkBytes && refusal.size() <= 255, "within bounds", input);
  for (char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text =
      size == 0 ? std::string_view() : barfont::fuzz::HostText(data, size);
  const auto input = Exact(text);

  // Element strings to a URI, under the default stem and under the first line.
  const size_t newline = text.find('\n');
  const auto stem = Exact(text.substr(0, newline));
  const auto rest = Exact(newline == std::string_view::npos ? text : text.substr(newline + 1));
  for (const char* base :
       {static_cast<const char*>(nullptr), static_cast<const char*>(stem.get())}) {
    const barfont::Encoding written = barfont::EncodeGs1DigitalLink(rest.get(), base);
    CheckResult(written, text);
    if (written.Refused()) continue;
    const barfont::Encoding read = barfont::ReadGs1DigitalLink(written.text);
    CheckResult(read, text);
    Check(!read.Refused(), "a URI written reads back", text);
    Check(written.Text() == barfont::EncodeGs1DigitalLink(read.text, base).Text(),
          "its element strings write the same URI", text);
  }

  // A URI to element strings.
  const barfont::Encoding read = barfont::ReadGs1DigitalLink(input.get());
  CheckResult(read, text);
  if (!read.Refused()) {
    const barfont::Encoding written = barfont::EncodeGs1DigitalLink(read.text, nullptr);
    CheckResult(written, text);
    Check(!written.Refused(), "element strings read write a URI", text);
    const barfont::Encoding readAgain = barfont::ReadGs1DigitalLink(written.text);
    Check(!readAgain.Refused(), "that URI reads", text);
    Check(written.Text() == barfont::EncodeGs1DigitalLink(readAgain.text, nullptr).Text(),
          "and writes the same URI again", text);
  }
  Check(std::string_view(input.get()) == text, "the input left as it was", text);
  return 0;
}
