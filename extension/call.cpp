#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include <rtl/ustrbuf.hxx>

#include "text/work_string.h"

namespace barfont::extension {
namespace {

std::mutex encoderLock;

[[noreturn]] void Refuse(const FunctionRow& function, const char* why) {
  throw css::lang::IllegalArgumentException(
      rtl::OUString::createFromAscii(function.hostName) + ": " + rtl::OUString::createFromAscii(why),
      {}, 0);
}

// `text` into `bytes` (kWorkStringBytes), one byte a character, or a
// refusal naming `what`.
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

}  // namespace

rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> optional) {
  if (data.isEmpty()) return {};
  WorkString input;
  IntoBytes(function, data, input);
  std::array<WorkString, kMaxArguments> texts;
  std::array<const char*, kMaxArguments> given{};
  for (size_t i = 0; i < optional.size() && i < texts.size(); ++i) {
    if (!optional[i].hasValue()) continue;
    rtl::OUString text;
    if (!(optional[i] >>= text)) Refuse(function, "an optional argument that is not a text");
    IntoBytes(function, text, texts[i]);
    given[i] = texts[i];
  }
  static char result[kLongResultBytes];
  rtl::OUString out;
  {
    const std::lock_guard<std::mutex> hold(encoderLock);
    function.writeLong(input, {given.data(), std::min(optional.size(), given.size())}, result);
    if (result[0] == '\0')
      Refuse(function, function.refusal ? function.refusal() : "the function refuses this text");
    // Under the lock: the result lives in static storage. One byte a
    // character, as for a FontString.
    const sal_Int32 length = static_cast<sal_Int32>(strnlen(result, kLongResultBytes - 1));
    rtl::OUStringBuffer buffer(length);
    for (sal_Int32 i = 0; i < length; ++i)
      buffer.append(static_cast<sal_Unicode>(static_cast<unsigned char>(result[i])));
    out = buffer.makeStringAndClear();
  }
  return out;
}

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
    // Under the lock: the encoder's reason lives in its static storage.
    if (encoded[0] == '\0')
      Refuse(function, function.refusal ? function.refusal() : "the symbology refuses this text");
  }
  sal_Unicode fontString[kWorkStringBytes];
  sal_Int32 fontLength = 0;
  while (fontLength < kMaxDataLength && encoded[fontLength] != '\0') {
    fontString[fontLength] = static_cast<unsigned char>(encoded[fontLength]);
    ++fontLength;
  }
  return rtl::OUString(fontString, fontLength);
}

}  // namespace barfont::extension
