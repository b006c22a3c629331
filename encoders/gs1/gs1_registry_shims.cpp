#include "encoders/gs1/gs1_registry_shims.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "encoders/gs1/gs1_128.h"
#include "encoders/gs1/gs1_digital_link.h"
#include "text/encoding.h"
#include "text/work_string.h"

namespace barfont {
namespace {

Encoding gLast128, gLastLink;

// The result's text into `out`, at most `room` bytes with its NUL.
const char* Copied(const Encoding& result, char* out, size_t room) {
  const size_t length = std::min(result.Text().size(), room - 1);
  std::memcpy(out, result.text, length);
  out[length] = '\0';
  return out;
}

// A result for a cell: one over 255 characters is refused.
const char* IntoCell(const Encoding& result, char* out) {
  gLastLink = result;
  if (const size_t length = result.Text().size(); length > kWorkStringMaxLength)
    gLastLink = Encoding(Refusal::Of(length, " characters, more than a cell's 255"));
  return Copied(gLastLink, out, kWorkStringBytes);
}

}  // namespace

const char* WriteGs1128(const char* input, char* fontString) {
  gLast128 = EncodeGs1128(input, nullptr);
  return Copied(gLast128, fontString, kWorkStringBytes);
}
const char* Gs1128Refusal() { return gLast128.refusal.Text(); }
const char* Gs1128Carried() { return gLast128.carried; }

const char* WriteGs1DigitalLinkText(const char* input, char* result) {
  return IntoCell(EncodeGs1DigitalLink(input, nullptr), result);
}
const char* WriteGs1DigitalLinkWithStem(const char* input, std::span<const char* const> optional,
                                        char* result) {
  gLastLink = EncodeGs1DigitalLink(input, optional.empty() ? nullptr : optional[0]);
  return Copied(gLastLink, result, kDigitalLinkBytes);
}
const char* ReadGs1DigitalLinkText(const char* input, char* result) {
  return IntoCell(ReadGs1DigitalLinkBack(input, nullptr), result);
}
const char* Gs1DigitalLinkRefusal() { return gLastLink.refusal.Text(); }

}  // namespace barfont
