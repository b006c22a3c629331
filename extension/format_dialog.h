// The dialog of Format > Barcode (dialog/FormatBarcode.xdl in the .oxt): the
// narrow bar or module and the EAN/UPC magnification, each left empty for
// the nominal size, and what they give the selection's functions, as typed.
#pragma once

#include <com/sun/star/uno/XComponentContext.hpp>

#include <vector>

#include "extension/format_rules.h"

namespace barfont::extension {

inline constexpr char kFormatDialogUrl[] =
    "vnd.sun.star.extension://org.barfont.extension/dialog/FormatBarcode.xdl";

// Shows the dialog; false when it is cancelled (or cannot be shown, as in a
// headless office). On OK, `size` holds what was entered.
bool AskPrintSize(const css::uno::Reference<css::uno::XComponentContext>& context,
                  const std::vector<const FunctionRow*>& functions, format::PrintSize& size);

}  // namespace barfont::extension
