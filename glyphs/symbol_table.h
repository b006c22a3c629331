// What each of the 256 bytes stands for in one family, for glyphs::Read: one
// lookup per byte. Each family builds its table from its glyphs at compile
// time and keeps it beside them (Family::symbols).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

struct SymbolEntry {
  // A byte without a glyph takes no role a symbol has, so that no reading
  // accepts it.
  static constexpr Role kNoGlyph = static_cast<Role>(255);
  // An EAN/UPC digit as each half of the main symbol takes it: the digit in
  // the low four bits, kSetB for set B, kGuardBars for guard-long bars (the
  // UPC-A first digit); kNotHere where the byte draws no digit of that half
  // (the left half takes sets A and B, the right half set C).
  static constexpr uint8_t kSetB = 0x10, kGuardBars = 0x20, kNotHere = 0x80;

  Role role = kNoGlyph;
  uint8_t value = 0;
  uint8_t eanLeft = kNotHere;
  uint8_t eanRight = kNotHere;
};

struct SymbolTable {
  std::array<SymbolEntry, 256> entries;
  constexpr const SymbolEntry& operator[](uint8_t byte) const { return entries[byte]; }
};

constexpr SymbolTable MakeSymbolTable(std::span<const Glyph> glyphs) {
  SymbolTable table{};
  for (const Glyph& glyph : glyphs) {
    const Symbol& symbol = glyph.symbol;
    SymbolEntry& entry = table.entries[glyph.code];
    entry.role = symbol.role;
    entry.value = symbol.value;
    if (symbol.role != Role::kData) continue;
    const bool guardBars = glyph.barCount > 0 && glyph.bars[0].height == Height::kGuard;
    if (symbol.numberSet == 'A' || symbol.numberSet == 'B')
      entry.eanLeft =
          static_cast<uint8_t>(symbol.value | (symbol.numberSet == 'B' ? SymbolEntry::kSetB : 0) |
                               (guardBars ? SymbolEntry::kGuardBars : 0));
    if (symbol.numberSet == 'C') entry.eanRight = symbol.value;
  }
  return table;
}

}  // namespace barfont::glyphs
