// ITF14 and IMB on any text up to its first NUL (the first byte picks the
// function), in a heap buffer of its exact length, the FontString into a heap
// buffer of the host's 256 bytes: either a FontString or a refusal, never
// both; the FontString reads back in its fonts as the digits it carries (the
// GTIN-14, or the tracking and routing digits typed); the same twice.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "encoders/imb/imb.h"
#include "fuzz/harness.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"
#include "text/ascii.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

void Check(bool holds, const char* broken, const char* function, std::string_view input) {
  if (!holds) barfont::fuzz::Fail(broken, function, input);
}

std::string Digits(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (barfont::IsDigit(c)) digits += c;
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool imb = data[0] % 2 == 1;
  const barfont::FunctionRow& row = *barfont::FindFunction(imb ? "IMB" : "ITF14");
  const char* name = row.hostName;
  const std::string_view text = barfont::fuzz::HostText(data + 1, size - 1);
  if (text.empty()) return 0;  // the host gives the empty text without a call
  const auto input = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(input.get(), text.data(), text.size());
  input[text.size()] = '\0';

  const barfont::Encoding result = row.encode(input.get(), nullptr);
  const std::string fontString(result.Text());
  const std::string refusal(result.refusal.View());
  Check(fontString.empty() != refusal.empty(), "a FontString or a refusal", name, text);
  for (const char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", name, text);
  Check(std::string_view(input.get()) == text, "the input left as it was", name, text);

  if (!fontString.empty()) {
    const std::string carried = imb ? Digits(text) : std::string(result.Carried());
    Check(fontString.size() == (imb ? barfont::kImbBars + 2 : 9u), "the symbol's length", name,
          text);
    barfont::glyphs::Reading reading;
    for (const barfont::glyphs::Family* family :
         {imb ? &barfont::glyphs::kImbFamily : &barfont::glyphs::kItf14Family,
          imb ? &barfont::glyphs::kImbFamily : &barfont::glyphs::kItf14FrameFamily}) {
      barfont::glyphs::Read(*family, fontString, reading);
      Check(reading.problem == barfont::glyphs::ReadProblem::kNone && reading.Text() == carried,
            "read back as the digits it carries", name, text);
    }
    if (!imb)
      Check(Digits(text).substr(0, 13) == carried.substr(0, 13), "the digits typed", name, text);
  }

  const barfont::Encoding again = row.encode(input.get(), nullptr);
  Check(fontString == again.Text() && refusal == again.refusal.View(), "the same twice", name,
        text);
  return 0;
}
