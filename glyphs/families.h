// The family tables, one source file each.
#pragma once

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

extern const Family kCode39Family;
extern const Family kCode128Family;
extern const Family kI2of5Family;
extern const Family kCodabarFamily;
extern const Family kPostnetFamily;
extern const Family kMsiFamily;
extern const Family kEanUpcFamily;
extern const Family kMatrixFamily;

}  // namespace barfont::glyphs
