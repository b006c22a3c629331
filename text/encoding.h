// What one call of a function's encoder gives: its FontString, or a refusal
// with its reason, and what the barcode carries where that is not the typed
// text. The value holds all of it, so that nothing of a call survives in
// static storage and calls may run on any thread at once.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/refusal.h"
#include "text/work_string.h"

namespace barfont {

// The longest result, a plain-text one (a GS1 Digital Link URI) and its NUL;
// a FontString takes at most kWorkStringBytes of it.
inline constexpr size_t kEncodingBytes = 1024;

struct Encoding {
  // The FontString, or a plain-text result: "" with a refusal.
  char text[kEncodingBytes];
  // Why there is no FontString; empty when there is one.
  Refusal refusal;
  // The data the barcode carries, which a scanner's reading is compared
  // with in place of the typed text: UPC-E's eight digits and its add-on, a
  // GTIN with its check digit, GS1-128's data with a GS for each FNC1
  // separator. "" where that is the typed text.
  char carried[kWorkStringBytes];

  Encoding() { text[0] = carried[0] = '\0'; }
  explicit Encoding(Refusal why) : refusal(why) { text[0] = carried[0] = '\0'; }

  bool Refused() const { return !refusal.Empty(); }
  std::string_view Text() const { return text; }
  std::string_view Carried() const { return carried; }

  // `data` as what the barcode carries, cut at kWorkStringMaxLength bytes.
  void Carry(std::string_view data) {
    const size_t length = data.size() < kWorkStringMaxLength ? data.size() : kWorkStringMaxLength;
    std::memcpy(carried, data.data(), length);
    carried[length] = '\0';
  }
};

// A function's encoder: the result of a non-empty NUL-terminated `input` of
// at most 255 bytes (Latin-1, one byte a character) and of its option, the
// text of its optional argument, nullptr where the function takes none or
// it was left out.
using Encoder = Encoding (*)(const char* input, const char* option);

}  // namespace barfont
