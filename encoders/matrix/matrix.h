// QR Code, Data Matrix ECC 200 and Aztec, encoded by libzint and written as
// FontStrings for the font barfont Matrix: every glyph is a block of 2 x 2
// modules, every line of glyphs two module rows, the lines joined with LF.
// The symbol comes with its quiet zone; a padded grid of odd width or height
// gets one more blank column on the right or row at the bottom.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace barfont::matrix {

// The block glyphs by value: bit 1 the top-left module, 2 top-right, 4
// bottom-left, 8 bottom-right. '0' is blank, 'F' all four dark.
inline constexpr std::string_view kBlockGlyphs = "0123456789ABCDEF";
static_assert(kBlockGlyphs.size() == 16);
inline constexpr int kBlockModules = 2;  // a glyph's width and height in modules
inline constexpr char kLineBreak = '\n';

enum class Function : uint8_t { kQrCode, kDataMatrix, kAztec, kGs1QrCode, kGs1DataMatrix };

// Blank modules round the symbol on every side: ISO/IEC 18004 asks 4 of QR
// Code, ISO/IEC 16022 1 of Data Matrix, ISO/IEC 24778 none of Aztec (its
// finder is in the middle).
inline constexpr int kQrQuietZone = 4;
inline constexpr int kDataMatrixQuietZone = 1;
inline constexpr int kAztecQuietZone = 0;

// The largest symbols: QR Code version 40 is 177 modules a side and 185
// with its quiet zone, padded to 186: 93 lines of 93 glyphs, 92 line
// feeds and the NUL make 8,742 bytes. Data Matrix 144 x 144 (146 with the
// quiet zone, 5,402 bytes) and Aztec 151 x 151 (padded to 152, 5,852
// bytes) need less.
inline constexpr int kMaxGridModules = 186;
inline constexpr size_t kMaxLines = kMaxGridModules / kBlockModules;
inline constexpr size_t kFontStringBytes = kMaxLines * (kMaxLines + 1);
static_assert(kFontStringBytes == 8742);

// Room for the FontString or the refusal, and its NUL.
using Output = std::array<char, kFontStringBytes>;

// The refusal is printable ASCII and fits in this many bytes with its NUL.
inline constexpr size_t kMaxRefusalBytes = 200;

struct Result {
  // Exactly one is not empty; both point into the caller's Output.
  std::string_view fontString;
  std::string_view refusal;
  int lines = 0;    // lines of glyphs: the row is lines x the font size high
  int columns = 0;  // glyphs on each line
};

// The symbol of `text` (UTF-8; GS1 functions: element strings in brackets,
// "(01)09506000134352(10)AB-123") with the function's optional arguments,
// each "" when omitted:
//   QRCODE        error correction L, M, Q or H; version 1 to 40
//   DATAMATRIX    size: rows x columns of ECC 200 ("16x48", or "24" for 24x24)
//   AZTEC         error correction percent: 10, 23, 36 or 50
//   GS1QRCODE     error correction; version
//   GS1DATAMATRIX size
// Text that is not ASCII is carried as UTF-8 behind ECI 26, so that a reader
// knows how to show it; ASCII text has no ECI. Allocates nothing itself;
// libzint allocates its symbol. Safe to call from several threads at once,
// the GS1 functions too: their check keeps nothing between calls.
Result Encode(Function function, std::string_view text, std::span<const std::string_view> options,
              Output& out);

// The most optional arguments any function takes.
inline constexpr size_t kMaxOptions = 2;

}  // namespace barfont::matrix
