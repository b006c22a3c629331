// GS1 Digital Link URIs of element strings, and back: the primary key and
// its key qualifiers in the path, in their defined order, the other
// elements in the query, as GS1 Digital Link URI syntax 1.x has it:
// "(01)09520123456788(10)ABC1(21)12345(17)180426" is
// "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426".
#pragma once

#include <cstddef>

#include "text/encoding.h"
#include "text/work_string.h"

namespace barfont {

// A URI of a text the host passes: a stem of up to 255 characters, and each
// of at most 255 characters of element strings once in the URI as at most
// three (a data character percent-encoded; "(01)" is "/01/" or "&01="), and
// the "?" of the query.
inline constexpr size_t kDigitalLinkBytes = kEncodingBytes;
static_assert(kDigitalLinkBytes > kWorkStringMaxLength + 3 * kWorkStringMaxLength + 1);

inline constexpr char kDefaultDigitalLinkStem[] = "https://id.gs1.org";

// The URI of `elementStrings` (bracketed, trimmed of spaces at its ends and
// checked as GS1128 checks them) under `stem` ("http://" or "https://", a
// host, maybe a path; a closing "/" is dropped; nullptr or "" for
// kDefaultDigitalLinkStem), at most kDigitalLinkBytes - 1 characters.
// Exactly one element must be a primary key. Characters other than A-Z a-z
// 0-9 - . _ ~ are percent-encoded.
Encoding EncodeGs1DigitalLink(const char* elementStrings, const char* stem);

// The element strings of a Digital Link URI, bracketed, in the order of the
// path, then of the query, at most kDigitalLinkBytes - 1 characters;
// checked as EncodeGs1DigitalLink checks its input. Query parameters that
// are not AIs are left out; a fragment is ignored.
Encoding ReadGs1DigitalLink(const char* uri);

// ReadGs1DigitalLink for --read, whose result goes back into a cell: element
// strings over 255 characters are refused. `option` is not read.
Encoding ReadGs1DigitalLinkBack(const char* uri, const char* option);

}  // namespace barfont
