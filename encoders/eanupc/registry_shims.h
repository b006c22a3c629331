// Temporary: the registry's rows of UPCE, ISBN, ISSN and ITF14 still take a
// writer and accessors of the last call, and its EAN-8, EAN-13 and UPC-A
// rows a shortfall rule that gives a text. These wrap the encoders until
// the rows take an Encoder; each keeps the last result in static storage.
#pragma once

namespace barfont::registry_shims {

const char* WriteUPCE(const char* input, char* fontString);
const char* UPCERefusal();
const char* UPCECarried();

const char* WriteISBN(const char* input, char* fontString);
const char* WriteISSN(const char* input, char* fontString);
const char* WriteISSNVariant(const char* input, const char* variant, char* fontString);
const char* BookNumberRefusal();
const char* BookNumberCarried();

const char* WriteItf14(const char* input, char* fontString);
const char* Itf14Refusal();
const char* Itf14Carried();

// nullptr where the text is fine.
const char* EAN8ShortfallText(const char* input);
const char* EAN13ShortfallText(const char* input);
const char* UPCAShortfallText(const char* input);

}  // namespace barfont::registry_shims
