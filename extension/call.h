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
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data);

// Call for a function with optional arguments, which come as Calc passes an
// `any`: void when left out, else a text (the same characters as `data`).
// Through the row's writeLong, so that the result may hold up to
// kLongResultBytes - 1 characters.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> optional);

}  // namespace barfont::extension
