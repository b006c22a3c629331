#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include <rtl/textcvt.h>
#include <rtl/string.hxx>

#include "extension/core/cell.h"
#include "glyphs/glyphs.h"
#include "text/work_string.h"

namespace barfont::extension {
namespace {

// The message is UTF-8: a warning quotes the text, Latin-1 letters and all.
[[noreturn]] void Refuse(const FunctionRow& function, std::string_view why) {
  throw css::lang::IllegalArgumentException(
      rtl::OUString::createFromAscii(function.hostName) + ": " +
          rtl::OUString(why.data(), static_cast<sal_Int32>(why.size()), RTL_TEXTENCODING_UTF8),
      {}, 0);
}

// `text` into `bytes` (kWorkStringBytes), one byte a character, or a
// refusal.
void IntoBytes(const FunctionRow& function, const rtl::OUString& text, char* bytes) {
  const sal_Int32 length = text.getLength();
  if (length > kMaxDataLength) Refuse(function, "more than 255 characters");
  for (sal_Int32 i = 0; i < length; ++i) {
    const sal_Unicode c = text[i];
    if (c == 0 || c > 0xFF) Refuse(function, "a character outside U+0001 to U+00FF");
    bytes[i] = static_cast<char>(c);
  }
  bytes[length] = '\0';
}

bool IsStrict(const FunctionRow& function, const css::uno::Any& strict) {
  switch (strict.getValueTypeClass()) {
    case css::uno::TypeClass_VOID: return false;
    case css::uno::TypeClass_BOOLEAN: return *static_cast<const sal_Bool*>(strict.getValue());
    case css::uno::TypeClass_STRING:
      if (static_cast<const rtl::OUString*>(strict.getValue())->isEmpty()) return false;
      Refuse(function, "the strict argument is a text; it takes TRUE, FALSE or a number");
    default: break;
  }
  double number = 0;
  if (!(strict >>= number))
    Refuse(function, "the strict argument is neither TRUE, FALSE nor a number");
  return number != 0;
}

// One byte a character; in a FontString, the spaces at its ends become
// no-break spaces.
rtl::OUString FromBytes(std::string_view bytes, bool fontString) {
  sal_Unicode characters[kEncodingBytes];
  const sal_Int32 length = static_cast<sal_Int32>(bytes.size());
  for (sal_Int32 i = 0; i < length; ++i)
    characters[i] = static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  if (fontString) {
    for (sal_Int32 i = 0; i < length && characters[i] == ' '; ++i)
      characters[i] = glyphs::kNoBreakSpace;
    for (sal_Int32 i = length; i > 0 && characters[i - 1] == ' '; --i)
      characters[i - 1] = glyphs::kNoBreakSpace;
  }
  return rtl::OUString(characters, length);
}

// The cell of `input` (kWorkStringBytes) and the option (nullptr for none).
rtl::OUString Evaluate(const FunctionRow& function, const char* input, const char* option,
                       bool strict) {
  cell::Linear result;
  cell::Evaluate(function, input, option, strict ? cell::Check::kAsTyped : cell::Check::kScans,
                 result);
  if (result.encoding.Refused()) Refuse(function, result.encoding.refusal.View());
  return FromBytes(result.encoding.Text(), !function.GivesPlainText());
}

}  // namespace

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> optional) {
  if (data.isEmpty()) return {};
  WorkString input;
  IntoBytes(function, data, input);
  WorkString option;
  const char* given = nullptr;
  if (!optional.empty() && optional[0].hasValue()) {
    rtl::OUString text;
    if (!(optional[0] >>= text)) Refuse(function, "an optional argument that is not a text");
    IntoBytes(function, text, option);
    given = option;
  }
  return Evaluate(function, input, given, false);
}

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   const css::uno::Any& strict) {
  return Call(function, data, IsStrict(function, strict));
}

namespace {

bool OptionText(const css::uno::Any& option, std::string& text);  // below

// A linear function's FontString, of the text and its option (nullptr for
// none).
rtl::OUString CallLinear(const FunctionRow& function, const rtl::OUString& data, const char* option,
                         bool strict) {
  if (data.isEmpty()) return {};
  WorkString input;
  IntoBytes(function, data, input);
  return Evaluate(function, input, option, strict);
}

}  // namespace

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data, bool strict) {
  if (function.kind == FunctionKind::kMatrix) return CallMatrix(function, data, {});
  return CallLinear(function, data, nullptr, strict);
}

rtl::OUString CallWithOption(const FunctionRow& function, const rtl::OUString& data,
                             const css::uno::Any& option, const css::uno::Any& strict) {
  if (function.Arguments().size() < 2) Refuse(function, "too many arguments");
  std::string text;
  if (!OptionText(option, text))
    Refuse(function, "an optional argument that is neither a number nor a text");
  return CallLinear(function, data, text.empty() ? nullptr : text.c_str(),
                    IsStrict(function, strict));
}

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

rtl::OUString CallJoined(const FunctionRow& function, const rtl::OUString& data,
                         std::span<const css::uno::Any> options) {
  rtl::OUString joined;
  for (const css::uno::Any& option : options) {
    switch (option.getValueTypeClass()) {
      case css::uno::TypeClass_VOID: break;
      case css::uno::TypeClass_STRING:
        if (!joined.isEmpty()) joined += " ";
        joined += *static_cast<const rtl::OUString*>(option.getValue());
        break;
      case css::uno::TypeClass_DOUBLE: {
        const double number = *static_cast<const double*>(option.getValue());
        if (!std::isfinite(number) || number != std::floor(number) || number < 0 || number >= 1e15)
          Refuse(function, "an optional argument that is not a whole number of at most 15 digits");
        if (number == 0) break;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.0f", number);
        if (!joined.isEmpty()) joined += " ";
        joined += rtl::OUString::createFromAscii(digits);
        break;
      }
      default: Refuse(function, "an optional argument that is neither a number nor a text");
    }
  }
  if (data.isEmpty()) return {};
  if (joined.getLength() > kMaxDataLength) Refuse(function, "more than 255 characters");
  WorkString input, option;
  IntoBytes(function, data, input);
  if (joined.isEmpty()) return Evaluate(function, input, nullptr, false);
  IntoBytes(function, joined, option);
  return Evaluate(function, input, option, false);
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
  // No lock: matrix::Encode keeps nothing between calls, the GS1 check too.
  const matrix::Result result =
      matrix::Encode(function.matrixFunction, {text.getStr(), size_t(text.getLength())},
                     {optionViews, options.size()}, out);
  if (!result.refusal.empty()) Refuse(function, result.refusal.data());
  return rtl::OUString(result.fontString.data(), sal_Int32(result.fontString.size()),
                       RTL_TEXTENCODING_ASCII_US);
#else
  (void)options;
  Refuse(function, "this extension was built without libzint, which the 2D symbols need");
#endif
}

}  // namespace barfont::extension
