#include <array>

#include "glyphs/families.h"
#include "glyphs/glyphs.h"

namespace barfont::glyphs {
namespace {

constexpr const Family* kFamilies[] = {
    &kCode39Family, &kCode128Family, &kI2of5Family, &kCodabarFamily,
    &kPostnetFamily, &kMsiFamily, &kEanUpcFamily, &kMatrixFamily,
};

}  // namespace

std::span<const Family* const> Families() { return kFamilies; }

const Family* FindFamily(std::string_view id) {
  for (const Family* family : kFamilies)
    if (family->id == id) return family;
  return nullptr;
}

const Glyph* FindGlyph(const Family& family, uint8_t code) {
  for (const Glyph& glyph : family.glyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

}  // namespace barfont::glyphs
