/*
 * Gathers the family tables into one list and searches it by id, and a family's glyphs by byte.
 * Checks at compile time hold the ids to the build's own list.
 */
#include <array>
#include <iterator>
#include <string_view>

#include "glyphs/families.h"
#include "glyphs/glyphs.h"

namespace barfont::glyphs {
namespace {

constexpr const Family* kFamilies[] = {
    &kCode39Family,  &kCode128Family,    &kI2of5Family,  &kCodabarFamily,
    &kPostnetFamily, &kMsiFamily,        &kEanUpcFamily, &kMatrixFamily,
    &kItf14Family,   &kItf14FrameFamily, &kImbFamily,
};

// kFamilies' ids, in its order. glyphs/CMakeLists.txt lists them for the
// fonts and the manual page (BARFONT_FAMILIES), space-separated.
constexpr std::string_view kIds[] = {kCode39Id,  kCode128Id,    kI2of5Id,  kCodabarId,
                                     kPostnetId, kMsiId,        kEanUpcId, kMatrixId,
                                     kItf14Id,   kItf14FrameId, kImbId};
// Compares the counts only; the matching order of the two arrays is kept by hand.
static_assert(std::size(kIds) == std::size(kFamilies));

// Strips each id and one following space in turn. Where "itf14" is due, "itf14frame" passes the
// prefix test but leaves "frame", neither a space nor the end, and fails.
constexpr bool ListsTheIds(std::string_view listed) {
  for (const std::string_view id : kIds) {
    if (!listed.starts_with(id)) return false;
    listed.remove_prefix(id.size());
    if (listed.starts_with(' ')) listed.remove_prefix(1);
    else if (!listed.empty()) return false;
  }
  return listed.empty();
}
static_assert(ListsTheIds(BARFONT_FAMILIES),
              "BARFONT_FAMILIES in glyphs/CMakeLists.txt is not kIds");

}  // namespace

std::span<const Family* const> Families() { return kFamilies; }

const Family* FindFamily(std::string_view id) {
  for (const Family* family : kFamilies)
    if (family->id == id) return family;
  return nullptr;
}

// Scans from the front without relying on the order by code; the result points into the family's
// own table.
const Glyph* FindGlyph(const Family& family, uint8_t code) {
  for (const Glyph& glyph : family.glyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

}  // namespace barfont::glyphs
