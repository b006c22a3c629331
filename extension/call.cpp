#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <mutex>

#include "text/work_string.h"

namespace barfont::extension {
namespace {

std::mutex encoderLock;

[[noreturn]] void Refuse(const FunctionRow& function, const char* why) {
  throw css::lang::IllegalArgumentException(
      rtl::OUString::createFromAscii(function.hostName) + ": " + rtl::OUString::createFromAscii(why),
      {}, 0);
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
