#include <array>

#include "glyphs/families.h"
#include "glyphs/glyphs.h"

namespace barfont::glyphs {
namespace {

constexpr const Family* kFamilies[] = {
    &kCode39Family, &kCode128Family, &kI2of5Family, &kCodabarFamily,
    &kPostnetFamily, &kMsiFamily, &kEanUpcFamily,
};

struct FunctionFamily {
  std::string_view hostName;
  const Family* family;
};

constexpr FunctionFamily kFunctions[] = {
    {"CODE39", &kCode39Family},   {"CODE39MOD43", &kCode39Family},
    {"CODE128", &kCode128Family}, {"CODE128A", &kCode128Family},
    {"CODE128B", &kCode128Family}, {"CODE128C", &kCode128Family},
    {"CODABAR", &kCodabarFamily}, {"I2OF5", &kI2of5Family},
    {"I2OF5MOD10", &kI2of5Family}, {"POSTNET", &kPostnetFamily},
    {"EAN8", &kEanUpcFamily},     {"EAN13", &kEanUpcFamily},
    {"UPCA", &kEanUpcFamily},     {"MSI", &kMsiFamily},
};
static_assert(std::size(kFunctions) == 14, "every worksheet function");

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const Family* const> Families() { return kFamilies; }

const Family* FindFamily(std::string_view id) {
  for (const Family* family : kFamilies)
    if (family->id == id) return family;
  return nullptr;
}

const Family* FamilyOfFunction(std::string_view hostName) {
  for (const FunctionFamily& function : kFunctions)
    if (SameIgnoringCase(function.hostName, hostName)) return function.family;
  return nullptr;
}

const Glyph* FindGlyph(const Family& family, uint8_t code) {
  for (const Glyph& glyph : family.glyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

}  // namespace barfont::glyphs
