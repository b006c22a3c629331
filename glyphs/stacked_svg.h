// The preview of a stacked (2D) family's FontString, for SvgOf.
#pragma once

#include <string>
#include <string_view>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

// Each line of the FontString `barHeight` module rows under the one before,
// as the font draws it at a line height of one em; the page is the lines and
// no more, since the FontString holds the quiet zone. A byte without a glyph
// is an empty red box of one block.
std::string StackedSvgOf(const Family& family, std::string_view fontString);

}  // namespace barfont::glyphs
