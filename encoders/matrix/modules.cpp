#include "encoders/matrix/modules.h"

#include <zint.h>

#include <array>
#include <cstdint>

namespace barfont::matrix {
namespace {

// A row of the grid, module x at bit x % 8 of byte x / 8 as zint keeps its
// rows, and a byte to spare for the shift by the quiet zone.
constexpr size_t kRowBytes = kMaxGridModules / 8 + 2;
using Row = std::array<uint8_t, kRowBytes>;

static_assert(kQrQuietZone < 8 && kDataMatrixQuietZone < 8 && kAztecQuietZone < 8,
              "the shift by the quiet zone stays within a byte");

// Grid row y: the symbol's row y - quiet moved right by the quiet zone, or
// blank above and below the symbol.
void GridRow(const zint_symbol& symbol, int y, int quiet, Row& row) {
  row.fill(0);
  const int source = y - quiet;
  if (source < 0 || source >= symbol.rows) return;
  const unsigned char* modules = symbol.encoded_data[source];
  const int bytes = (symbol.width + 7) / 8;
  for (int i = 0; i < bytes; ++i) {
    unsigned byte = modules[i];
    if (i == bytes - 1 && symbol.width % 8 != 0) byte &= (1u << (symbol.width % 8)) - 1;
    const unsigned shifted = byte << quiet;
    row[size_t(i)] |= static_cast<uint8_t>(shifted);
    row[size_t(i) + 1] |= static_cast<uint8_t>(shifted >> 8);
  }
}

// A byte of a row holds the module pairs of four glyphs: each pair moved
// to the low bits of its glyph's nibble.
constexpr std::array<uint16_t, 256> kPairsToNibbles = [] {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (unsigned glyph = 0; glyph < 4; ++glyph)
      table[byte] |= static_cast<uint16_t>(((byte >> (2 * glyph)) & 3) << (4 * glyph));
  return table;
}();

}  // namespace

Result FontStringOfModules(const zint_symbol& symbol, int quiet, Output& out) {
  const int width = symbol.width + 2 * quiet, height = symbol.rows + 2 * quiet;
  const int columns = (width + 1) / kBlockModules, lines = (height + 1) / kBlockModules;
  Row top, bottom;
  char* at = out.data();
  for (int line = 0; line < lines; ++line) {
    if (line > 0) *at++ = kLineBreak;
    GridRow(symbol, line * kBlockModules, quiet, top);
    GridRow(symbol, line * kBlockModules + 1, quiet, bottom);
    // Top pair: bits 1 and 2 of the value; bottom pair: 4 and 8.
    for (int column = 0; column < columns; column += 4) {
      const size_t byte = size_t(column) / 4;
      const unsigned values =
          unsigned{kPairsToNibbles[top[byte]]} | unsigned{kPairsToNibbles[bottom[byte]]} << 2;
      const int glyphs = columns - column < 4 ? columns - column : 4;
      for (int glyph = 0; glyph < glyphs; ++glyph)
        *at++ = kBlockGlyphs[(values >> (4 * glyph)) & 15];
    }
  }
  *at = '\0';
  return {{out.data(), static_cast<size_t>(at - out.data())}, {}, lines, columns};
}

}  // namespace barfont::matrix
