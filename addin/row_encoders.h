// The encoders of the registry's rows whose symbology gives its FontString
// through a writer: the legacy catalogue's writers, with the extension's
// rules beyond the symbology's. Defined in row_encoders.cpp, which the
// extension and the command link and the legacy library does not: a row
// holds their addresses, which the legacy library never reads.
#pragma once

#include "text/encoding.h"
#include "text/font_string_writer.h"
#include "text/refusal.h"

namespace barfont::row_encoders {

// A text without a digit gives a digit function's barcode of no data (with
// its check digit, or its padding "0", as though it were data).
Refusal NoDigit(const char* input);

// `write`'s FontString, refused where `rule` refuses the typed text first:
// why the barcode would carry less than the text holds (an empty Refusal
// for no reason). A writer's empty text is the symbology's refusal.
template <FontStringWriter write, auto rule = nullptr>
Encoding OfWriter(const char* input, const char* option);

}  // namespace barfont::row_encoders
