#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include <rtl/textcvt.h>
#include <rtl/string.hxx>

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

namespace {

// Text in UTF-8, or false for text that is not Unicode (a lone surrogate,
// which the converter would pass on as the bytes of no character).
bool Utf8(const rtl::OUString& text, rtl::OString& utf8) {
  for (sal_Int32 i = 0; i < text.getLength(); ++i) {
    const sal_Unicode c = text[i];
    if (c >= 0xDC00 && c <= 0xDFFF) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == text.getLength() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return text.convertToString(
      &utf8, RTL_TEXTENCODING_UTF8,
      RTL_UNICODETOTEXT_FLAGS_UNDEFINED_ERROR | RTL_UNICODETOTEXT_FLAGS_INVALID_ERROR);
}

// An optional argument as the encoder reads it: "" when left out, a whole
// number in digits ("10" for 10.0), a text as it stands.
bool OptionText(const css::uno::Any& option, std::string& text) {
  switch (option.getValueTypeClass()) {
    case css::uno::TypeClass_VOID: text.clear(); return true;
    case css::uno::TypeClass_STRING: {
      rtl::OString utf8;
      if (!Utf8(*static_cast<const rtl::OUString*>(option.getValue()), utf8)) return false;
      text.assign(utf8.getStr(), size_t(utf8.getLength()));
      return true;
    }
    case css::uno::TypeClass_DOUBLE: {
      const double number = *static_cast<const double*>(option.getValue());
      char digits[32];
      if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e9)
        std::snprintf(digits, sizeof digits, "%.0f", number);
      else std::snprintf(digits, sizeof digits, "%g", number);
      text = digits;
      return true;
    }
    default: return false;
  }
}

}  // namespace

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> options) {
  if (function.kind == FunctionKind::kMatrix) return CallMatrix(function, data, options);
  std::string option;
  if (options.size() > (function.writeWithOption != nullptr ? 1u : 0u))
    Refuse(function, "too many arguments");
  if (!options.empty() && !OptionText(options[0], option))
    Refuse(function, "an optional argument that is neither a number nor a text");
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
    if (function.writeWithOption != nullptr && !option.empty())
      function.writeWithOption(input, option.c_str(), encoded);
    else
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

rtl::OUString CallMatrix(const FunctionRow& function, const rtl::OUString& data,
                         std::span<const css::uno::Any> options) {
  if (data.isEmpty()) return {};
#ifdef BARFONT_MATRIX
  rtl::OString text;
  if (!Utf8(data, text)) Refuse(function, "the text is not valid Unicode");
  std::string optionTexts[matrix::kMaxOptions];
  std::string_view optionViews[matrix::kMaxOptions];
  if (options.size() > matrix::kMaxOptions) Refuse(function, "too many arguments");
  for (size_t i = 0; i < options.size(); ++i) {
    if (!OptionText(options[i], optionTexts[i]))
      Refuse(function, "an optional argument that is neither a number nor a text");
    optionViews[i] = optionTexts[i];
  }
  // 8.7 kB: the largest QR Code.
  matrix::Output out;
  const auto encode = [&] {
    return matrix::Encode(function.matrixFunction, {text.getStr(), size_t(text.getLength())},
                          {optionViews, options.size()}, out);
  };
  const bool gs1 = function.matrixFunction == matrix::Function::kGs1QrCode ||
                   function.matrixFunction == matrix::Function::kGs1DataMatrix;
  matrix::Result result;
  if (gs1) {
    // The GS1 check's refusal lives in its static storage.
    const std::lock_guard<std::mutex> hold(encoderLock);
    result = encode();
  } else {
    result = encode();
  }
  if (!result.refusal.empty()) Refuse(function, result.refusal.data());
  return rtl::OUString(result.fontString.data(), sal_Int32(result.fontString.size()),
                       RTL_TEXTENCODING_ASCII_US);
#else
  (void)options;
  Refuse(function, "this extension was built without libzint, which the 2D symbols need");
#endif
}

}  // namespace barfont::extension
