// For the registry's rows of GS1128 and GS1DIGITALLINK until each row takes
// one Encoder: the writers they name, over EncodeGs1128,
// EncodeGs1DigitalLink and ReadGs1DigitalLinkBack, and the last call's
// refusal and carried data, kept for the row's refusal() and carried().
// Called under the extension's lock, as those rows are today.
#pragma once

#include <span>

namespace barfont {

const char* WriteGs1128(const char* input, char* fontString);
const char* Gs1128Refusal();
const char* Gs1128Carried();

// The URI under the default stem, the empty text for a URI over 255
// characters; under the optional stem into kDigitalLinkBytes; the element
// strings of a URI.
const char* WriteGs1DigitalLinkText(const char* input, char* result);
const char* WriteGs1DigitalLinkWithStem(const char* input, std::span<const char* const> optional,
                                        char* result);
const char* ReadGs1DigitalLinkText(const char* input, char* result);
const char* Gs1DigitalLinkRefusal();

}  // namespace barfont
