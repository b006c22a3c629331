// The family tables, one source file each.
#pragma once

#include <string_view>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

// A new family needs its id here and in kIds, its table in kFamilies, and its name in
// BARFONT_FAMILIES, all in the same order.
inline constexpr std::string_view kCode39Id = "code39";
inline constexpr std::string_view kCode128Id = "code128";
inline constexpr std::string_view kI2of5Id = "i2of5";
inline constexpr std::string_view kCodabarId = "codabar";
inline constexpr std::string_view kPostnetId = "postnet";
inline constexpr std::string_view kMsiId = "msi";
inline constexpr std::string_view kEanUpcId = "eanupc";
inline constexpr std::string_view kMatrixId = "matrix";
inline constexpr std::string_view kItf14Id = "itf14";
inline constexpr std::string_view kItf14FrameId = "itf14frame";
inline constexpr std::string_view kImbId = "imb";

// A namespace-scope const is private to its source file by default; these extern declarations,
// seen by the defining files too, let families.cpp take the addresses.
extern const Family kCode39Family;
extern const Family kCode128Family;
extern const Family kI2of5Family;
extern const Family kCodabarFamily;
extern const Family kPostnetFamily;
extern const Family kMsiFamily;
extern const Family kEanUpcFamily;
extern const Family kMatrixFamily;
extern const Family kItf14Family;
extern const Family kItf14FrameFamily;
extern const Family kImbFamily;

}  // namespace barfont::glyphs
