// GS1 Digital Link URIs of element strings, and back: the primary key and
// its key qualifiers in the path, in their defined order, the other
// elements in the query, as GS1 Digital Link URI syntax 1.x has it:
// "(01)09520123456788(10)ABC1(21)12345(17)180426" is
// "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426".
#pragma once

#include <cstddef>
#include <span>

#include "text/work_string.h"

namespace barfont {

// A URI of a text the host passes: a stem of up to 255 characters, and each
// of at most 255 characters of element strings once in the URI as at most
// three (a data character percent-encoded; "(01)" is "/01/" or "&01="), and
// the "?" of the query.
inline constexpr size_t kDigitalLinkBytes = 1024;
static_assert(kDigitalLinkBytes > kWorkStringMaxLength + 3 * kWorkStringMaxLength + 1);

inline constexpr char kDefaultDigitalLinkStem[] = "https://id.gs1.org";

// Exactly one of text and refusal is not empty; both stay valid until the
// next call.
struct DigitalLinkResult {
  const char* text;
  const char* refusal;  // printable ASCII
};

// The URI of `elementStrings` (bracketed, checked by CheckGs1ElementStrings)
// under `stem` ("http://" or "https://", a host, maybe a path; a closing "/"
// is dropped; nullptr or "" for kDefaultDigitalLinkStem), written into
// `uri` of kDigitalLinkBytes. Exactly one element must be a primary key.
// Characters other than A-Z a-z 0-9 - . _ ~ are percent-encoded.
DigitalLinkResult WriteGs1DigitalLink(const char* elementStrings, const char* stem, char* uri);

// The element strings of a Digital Link URI, bracketed, in the order of the
// path, then of the query, written into `elementStrings` of
// kDigitalLinkBytes; checked as WriteGs1DigitalLink checks its input. Query
// parameters that are not AIs are left out; a fragment is ignored.
DigitalLinkResult ReadGs1DigitalLink(const char* uri, char* elementStrings);

// For the registry: the URI under the default stem, the empty text for a
// refusal or a URI over 255 characters; the URI under the optional stem
// (optional[0], nullptr when left out) into a buffer of kDigitalLinkBytes;
// the element strings of a URI; the last call's refusal.
const char* WriteGs1DigitalLinkText(const char* input, char* result);
const char* WriteGs1DigitalLinkWithStem(const char* input, std::span<const char* const> optional,
                                        char* result);
const char* ReadGs1DigitalLinkText(const char* input, char* result);
const char* Gs1DigitalLinkRefusal();

}  // namespace barfont
