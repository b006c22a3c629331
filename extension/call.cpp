#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <mutex>
#include <string>
#include <string_view>

#include "glyphs/glyphs.h"
#include "glyphs/reading.h"
#include "text/work_string.h"

namespace barfont::extension {
namespace {

std::mutex encoderLock;

[[noreturn]] void Refuse(const FunctionRow& function, std::string_view why) {
  throw css::lang::IllegalArgumentException(
      rtl::OUString::createFromAscii(function.hostName) + ": " +
          rtl::OUString(why.data(), static_cast<sal_Int32>(why.size()), RTL_TEXTENCODING_ASCII_US),
      {}, 0);
}

// Why no scanner would read what the barcode of `fontString` is meant to
// carry, or the empty text: the reading of the function's font, as the
// command's warnings tell it.
std::string Unreadable(const FunctionRow& function, std::string_view fontString) {
  const glyphs::Family* family = glyphs::FindFamily(function.glyphFamily);
  if (family == nullptr) return {};
  glyphs::Reading reading;
  glyphs::Read(*family, fontString, reading);
  switch (reading.problem) {
    case glyphs::ReadProblem::kNoGlyph:
      return "byte " + std::to_string(reading.byte) + " has no glyph in the font " +
             std::string(family->fontName) + ", so no scanner reads the barcode";
    case glyphs::ReadProblem::kNotWhole:
      return "the barcode is not whole, so no scanner reads it";
    case glyphs::ReadProblem::kNone: break;
  }
  // What the reading holds besides the data: the check characters the
  // function adds, Codabar's start and stop.
  const size_t frame = static_cast<size_t>(function.typed.checkCharacters) +
                       (function.typed.startAndStop ? 2 : 0);
  if (reading.Main().size() <= frame && reading.AddOn().empty())
    return "the barcode carries no data";
  return {};
}

}  // namespace

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data) {
  const sal_Int32 length = data.getLength();
  if (length == 0) return {};
  if (length > kMaxDataLength) Refuse(function, "more than 255 characters");

  WorkString input;
  for (sal_Int32 i = 0; i < length; ++i) {
    const sal_Unicode c = data[i];
    if (c == 0 || c > 0xFF) Refuse(function, "a character outside U+0001 to U+00FF");
    input[i] = static_cast<char>(c);
  }
  input[length] = '\0';

  WorkString encoded;
  {
    const std::lock_guard<std::mutex> hold(encoderLock);
    function.writeQuietly(input, encoded);
    // Under the lock: the encoders' reasons live in their static storage.
    const char* why = function.cellRefusal != nullptr ? function.cellRefusal(input) : nullptr;
    if (why == nullptr && encoded[0] == '\0')
      why = function.refusal != nullptr ? function.refusal() : "the symbology refuses this text";
    if (why != nullptr) Refuse(function, why);
  }
  sal_Int32 fontLength = 0;
  while (fontLength < kMaxDataLength && encoded[fontLength] != '\0') ++fontLength;
  const std::string_view fontString(encoded, static_cast<size_t>(fontLength));
  if (const std::string why = Unreadable(function, fontString); !why.empty())
    Refuse(function, why);

  sal_Unicode characters[kWorkStringBytes];
  for (sal_Int32 i = 0; i < fontLength; ++i)
    characters[i] = static_cast<unsigned char>(fontString[static_cast<size_t>(i)]);
  for (sal_Int32 i = 0; i < fontLength && characters[i] == ' '; ++i)
    characters[i] = glyphs::kNoBreakSpace;
  for (sal_Int32 i = fontLength; i > 0 && characters[i - 1] == ' '; --i)
    characters[i - 1] = glyphs::kNoBreakSpace;
  return rtl::OUString(characters, fontLength);
}

}  // namespace barfont::extension
