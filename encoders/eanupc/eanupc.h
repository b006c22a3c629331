// EAN-13, UPC-A, EAN-8 and UPC-E FontStrings, and the EAN-13 of ISBN and
// ISSN (ISO/IEC 15420). One barcode font draws all of them: every number
// set, guard and readable digit is a byte of that font (ean_font_bytes.h).
#pragma once

#include "text/encoding.h"
#include "text/refusal.h"

namespace barfont {

// The legacy catalogue's writers: the FontString of `input` into the host's
// `fontString` of 256 bytes, which they give back.

// Twelve data digits (the typed check digit dropped), then an add-on of two
// or five digits. Fewer digits give a partial symbol; no digit at all gives
// the empty text.
const char* WriteEAN13(const char* input, char* fontString);

// Eleven data digits (the typed check digit dropped), then an add-on of two
// or five digits. Fewer digits give a partial symbol.
const char* WriteUPCA(const char* input, char* fontString);

// Exactly seven digits; any other count gives the empty text (the legacy
// entry point then prints its refusal message).
const char* WriteEAN8(const char* input, char* fontString);

// Why an EAN-13 or a UPC-A of `input` would not carry the digits as typed:
// fewer than the data digits (a partial symbol, which no scanner reads),
// more than the data, a check digit and an add-on of two or five (the rest
// dropped). Empty when the symbol carries every digit as typed; a typed
// check digit that the data do not give is replaced, not refused. Hosts
// that report a refusal call it before the writer; the writers themselves
// keep drawing what they always drew.
Refusal EAN13Shortfall(const char* input);
Refusal UPCAShortfall(const char* input);
// Why WriteEAN8 refuses `input`: it holds other than seven digits.
Refusal EAN8Shortfall(const char* input);

// The extension's and the command's own EAN/UPC functions; the legacy
// catalogue has none of them. Each refuses a text it cannot carry as typed,
// with the reason, and gives in `carried` what a scanner reads: the digits
// and, after a space, the add-on. None takes an option but ISSN.

// UPC-E: 6 digits (number system 0), 7 (the number system, 0 or 1, first),
// 8 (and the check digit last) or a UPC-A that zero suppression shortens;
// then maybe an add-on of 2 or 5 digits.
Encoding EncodeUPCE(const char* input, const char* option);

// The EAN-13 of an ISBN: ISBN-13 (978 or 979) or ISBN-10 (made 978), any
// hyphens and spaces, an optional "ISBN" prefix, the check digit verified;
// then maybe a price add-on of 5 digits after a space.
Encoding EncodeISBN(const char* input, const char* option);

// The EAN-13 of an ISSN: 977, its 7 digits, the sequence variant `option`
// (2 digits; "00" when it is nullptr or empty) and the check digit; then
// maybe an issue add-on of 2 digits after a space.
Encoding EncodeISSN(const char* input, const char* option);

}  // namespace barfont
