// One worksheet function call: Calc's text in, the FontString out.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include <span>

#include "addin/registry.h"

namespace barfont::extension {

// The longest text the encoders take, as the legacy host passes it.
inline constexpr sal_Int32 kMaxDataLength = 255;

// The FontString of `data`, each byte b as the character U+00bb; the empty
// text for empty data. Raises css::lang::IllegalArgumentException when the
// data holds more than kMaxDataLength characters or a character outside
// U+0001 to U+00FF, or when the symbology refuses it. Safe to call from any
// thread: calls into the encoders, whose buffers are static, take one lock.
// A 2D function's row goes to CallMatrix, with no options.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data);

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
