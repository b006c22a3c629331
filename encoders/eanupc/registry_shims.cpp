#include "encoders/eanupc/registry_shims.h"

#include <cstring>

#include "encoders/eanupc/eanupc.h"
#include "encoders/itf14/itf14.h"

namespace barfont::registry_shims {
namespace {

Encoding upce, bookNumber, itf14;
Refusal shortfall;

const char* Written(Encoding& last, Encoding encoding, char* fontString) {
  last = encoding;
  std::strcpy(fontString, last.text);
  return fontString;
}

const char* TextOf(Refusal refusal) {
  shortfall = refusal;
  return shortfall.Empty() ? nullptr : shortfall.Text();
}

}  // namespace

const char* WriteUPCE(const char* input, char* fontString) {
  return Written(upce, EncodeUPCE(input, nullptr), fontString);
}
const char* UPCERefusal() { return upce.refusal.Text(); }
const char* UPCECarried() { return upce.carried; }

const char* WriteISBN(const char* input, char* fontString) {
  return Written(bookNumber, EncodeISBN(input, nullptr), fontString);
}
const char* WriteISSN(const char* input, char* fontString) {
  return Written(bookNumber, EncodeISSN(input, nullptr), fontString);
}
const char* WriteISSNVariant(const char* input, const char* variant, char* fontString) {
  return Written(bookNumber, EncodeISSN(input, variant), fontString);
}
const char* BookNumberRefusal() { return bookNumber.refusal.Text(); }
const char* BookNumberCarried() { return bookNumber.carried; }

const char* WriteItf14(const char* input, char* fontString) {
  return Written(itf14, EncodeItf14(input, nullptr), fontString);
}
const char* Itf14Refusal() { return itf14.refusal.Text(); }
const char* Itf14Carried() { return itf14.carried; }

const char* EAN8ShortfallText(const char* input) { return TextOf(EAN8Shortfall(input)); }
const char* EAN13ShortfallText(const char* input) { return TextOf(EAN13Shortfall(input)); }
const char* UPCAShortfallText(const char* input) { return TextOf(UPCAShortfall(input)); }

}  // namespace barfont::registry_shims
