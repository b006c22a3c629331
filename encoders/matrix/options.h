// The optional arguments of the 2D functions, read from the text a cell or
// the command gives: what libzint's options mean for each.
#pragma once

#include <optional>
#include <string_view>

namespace barfont::matrix {

// A whole number 0 to 9999 in decimal digits, as a cell shows one: "10",
// " 10 ", "10.0"; nullopt for anything else.
std::optional<int> WholeNumber(std::string_view text);

// QR Code's level, zint's option_1: L 1, M 2, Q 3, H 4 (any case).
std::optional<int> QrErrorCorrection(std::string_view text);

// Aztec's level, zint's option_1, from the percent of the symbol given to
// error correction: 10 1, 23 2, 36 3, 50 4 ("23" or "23%").
std::optional<int> AztecErrorCorrection(std::string_view text);

// A Data Matrix ECC 200 size as zint's option_2 (1 to 30), from "RxC" (rows
// x columns, "x" or "X", spaces allowed) or "N" for N x N.
std::optional<int> DataMatrixSize(std::string_view text);

}  // namespace barfont::matrix
