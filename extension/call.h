// One worksheet function call: Calc's text in, the FontString out.
#pragma once

#include <rtl/ustring.hxx>

#include "addin/registry.h"

namespace barfont::extension {

// The longest text the encoders take, as the legacy host passes it.
inline constexpr sal_Int32 kMaxDataLength = 255;

// The FontString of `data`, each byte b as the character U+00bb, but for the
// spaces at its ends, which become U+00A0 (no-break space; every font draws
// it as its space) so that no file format and no TRIM takes off a quiet
// zone. The empty text for empty data.
//
// Raises css::lang::IllegalArgumentException, whose message says why, where
// no cell should show a barcode: the data holds more than kMaxDataLength
// characters or a character outside U+0001 to U+00FF; the symbology refuses
// it; the function's cellRefusal rule refuses it (a barcode that would drop
// digits or carry a part of a symbol); or the FontString draws no barcode a
// scanner reads whole, or one that carries no data.
//
// Safe to call from any thread: calls into the encoders, whose buffers are
// static, take one lock.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data);

}  // namespace barfont::extension
