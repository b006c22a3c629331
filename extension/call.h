// One worksheet function call: Calc's text in, the FontString out.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include <span>

#include "addin/registry.h"
#include "extension/core/cell.h"

namespace barfont::extension {

// The longest text the encoders take, as the legacy host passes it.
inline constexpr sal_Int32 kMaxDataLength = static_cast<sal_Int32>(cell::kMaxTextLength);

// The FontString of `data`, each byte b as the character U+00bb, but for the
// spaces at its ends, which become U+00A0 (no-break space; every font draws
// it as its space) so that no file format and no TRIM takes off a quiet
// zone. The empty text for empty data.
//
// Raises css::lang::IllegalArgumentException, whose message says why, where
// no cell should show a barcode: the data holds more than kMaxDataLength
// characters or a character outside U+0001 to U+00FF; the symbology refuses
// it; the function's own rule refuses it (a barcode that would drop
// digits or carry a part of a symbol); or the FontString draws no barcode a
// scanner reads whole, or one that carries no data.
//
// With `strict`, it also raises where the command's --strict refuses: the
// barcode would scan as other data than `data` (a replaced check digit,
// dropped characters, padding), or not at all; the message is the command's
// warning (glyphs/typed.h). The empty text for empty data all the same.
//
// Safe to call from any thread at once, with no lock: the encoders keep
// nothing between calls. A 2D function's row goes to CallMatrix, with no
// options; `strict` has no meaning for it (extension/arguments.h).
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data, bool strict = false);

// Call, with the strict argument as Calc passes it: void when left out, a
// number (0 for an empty cell, 1 for TRUE), or a text for a cell that holds
// one. A number other than 0 and TRUE are strict; void, 0, FALSE and the
// empty text are not. Any other text or value (an array of a range) raises
// css::lang::IllegalArgumentException.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   const css::uno::Any& strict);

// Call for a linear function with an option of its own before the strict
// argument (ISSN's variant), as Calc passes it: void when left out, a number
// (its digits) or a text; then the strict argument.
rtl::OUString CallWithOption(const FunctionRow& function, const rtl::OUString& data,
                             const css::uno::Any& option, const css::uno::Any& strict);

// The FontString of a 2D function (FunctionKind::kMatrix): lines of glyphs
// joined with LF, of any Unicode `data` and the optional arguments as Calc
// passes them (void when left out, a number or a text); the empty text for
// empty data. Raises css::lang::IllegalArgumentException with the reason
// when the function refuses, or when an argument is neither a number nor a
// text. Safe to call from any thread, with no lock: the 2D encoders, the
// GS1 check among them, keep nothing between calls.
//
rtl::OUString CallMatrix(const FunctionRow& function, const rtl::OUString& data,
                         std::span<const css::uno::Any> options);

// A linear function whose option is a part of its text (IMB's routing code,
// after the tracking code and a space): the option as a number's whole
// digits or a text as it stands; one left out adds nothing, and neither does
// 0, which Calc passes for an empty cell. Then as Call.
rtl::OUString CallJoined(const FunctionRow& function, const rtl::OUString& data,
                         std::span<const css::uno::Any> options);

// Call for a function of a plain-text result with an optional argument (a
// Digital Link's stem), which comes as Calc passes an `any`: void when left
// out, else a text (the same characters as `data`). The result may hold up
// to kEncodingBytes - 1 characters.
rtl::OUString Call(const FunctionRow& function, const rtl::OUString& data,
                   std::span<const css::uno::Any> optional);

}  // namespace barfont::extension
