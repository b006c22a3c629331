// One worksheet function call: Calc's text in, the FontString out.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include <span>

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
// static, take one lock. A 2D function's row goes to CallMatrix with the
// options; a linear function's option, as Calc passes it (void when left
// out, a number or a text), goes to its writeWithOption.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> options = {});

// The FontString of a 2D function (FunctionKind::kMatrix): lines of glyphs
// joined with LF, of any Unicode `data` and the optional arguments as Calc
// passes them (void when left out, a number or a text); the empty text for
// empty data. Raises css::lang::IllegalArgumentException with the reason
// when the function refuses, or when an argument is neither a number nor a
// text. Safe to call from any thread; only the GS1 functions take the
// encoders' lock.
rtl::OUString CallMatrix(const FunctionRow& function, const rtl::OUString& data,
                         std::span<const css::uno::Any> options);

}  // namespace barfont::extension
