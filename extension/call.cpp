#include "extension/call.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

#include <mutex>

#include "text/work_string.h"

namespace barfont::extension {
namespace {

std::mutex encoderLock;

[[noreturn]] void Refuse(const Function& function, const char* why) {
  throw css::lang::IllegalArgumentException(
      rtl::OUString::createFromAscii(function.name) + ": " + rtl::OUString::createFromAscii(why),
      {}, 0);
}

}  // namespace

rtl::OUString Call(const Function& function, const rtl::OUString& data) {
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

  sal_Unicode fontString[kWorkStringBytes];
  sal_Int32 fontLength = 0;
  {
    const std::lock_guard<std::mutex> hold(encoderLock);
    const char* encoded = function.encode(input);
    while (fontLength < kMaxDataLength && encoded[fontLength] != '\0') {
      fontString[fontLength] = static_cast<unsigned char>(encoded[fontLength]);
      ++fontLength;
    }
    // Under the lock: the encoder's reason lives in its static storage.
    if (fontLength == 0)
      Refuse(function, function.refusal ? function.refusal() : "the symbology refuses this text");
  }
  return rtl::OUString(fontString, fontLength);
}

}  // namespace barfont::extension
