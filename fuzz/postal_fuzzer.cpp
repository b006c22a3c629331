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

#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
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
  const char* name = imb ? "WriteImb" : "EncodeItf14";
  const std::string_view text = barfont::fuzz::HostText(data + 1, size - 1);
  const auto input = std::make_unique<char[]>(text.size() + 1);
  if (!text.empty()) std::memcpy(input.get(), text.data(), text.size());
  input[text.size()] = '\0';

  // IMB writes into the host's buffer; ITF14 gives its result in one value.
  const auto out = std::make_unique<char[]>(256);
  std::string fontString, refusal, carried;
  if (imb) {
    const char* written = barfont::WriteImb(input.get(), out.get());
    Check(written == out.get(), "the caller's buffer back", name, text);
    fontString = out.get(), refusal = barfont::ImbRefusal(), carried = Digits(text);
  } else {
    const barfont::Encoding result = barfont::EncodeItf14(input.get(), nullptr);
    fontString = result.text, refusal = result.refusal.Text(), carried = result.carried;
  }
  Check(fontString.empty() != refusal.empty(), "a FontString or a refusal", name, text);
  for (const char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", name, text);
  Check(std::string_view(input.get()) == text, "the input left as it was", name, text);

  if (!fontString.empty()) {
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

  const std::string again = imb ? std::string(barfont::WriteImb(input.get(), out.get()))
                                : std::string(barfont::EncodeItf14(input.get(), nullptr).text);
  Check(fontString == again, "the same twice", name, text);
  return 0;
}
