// ITF-14 and the Intelligent Mail barcode against libzint: the bars our
// glyphs draw for each FontString, element for element (ITF-14: narrow and
// wide, as zint draws wide at 3 modules and we at 2.5 narrow) and bar for bar
// (IMb: the four states), for random data of every accepted length.
#include <gtest/gtest.h>
#include <zint.h>

#include <random>
#include <string>

#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "glyphs/families.h"
#include "glyphs/glyphs.h"

namespace {

using barfont::glyphs::FindGlyph;

struct ZintSymbol {
  std::string rows[3];
  int rowCount = 0;
};

ZintSymbol Encode(int symbology, const std::string& data) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = symbology;
  const int error = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                    int(data.size()));
  EXPECT_LT(error, ZINT_ERROR) << data << ": " << symbol->errtxt;
  ZintSymbol out;
  out.rowCount = symbol->rows < 3 ? symbol->rows : 3;
  for (int row = 0; row < out.rowCount; ++row)
    for (int column = 0; column < symbol->width; ++column)
      out.rows[row] += char('0' + ((symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1));
  ZBarcode_Delete(symbol);
  return out;
}

// Runs of dark and light modules as "n" and "w", from the first dark module
// to the last: `narrow` modules wide is "n", anything wider "w".
std::string Elements(const std::string& modules, int narrow) {
  const size_t first = modules.find('1'), last = modules.rfind('1');
  std::string elements;
  for (size_t at = first; at <= last;) {
    size_t end = at;
    while (end <= last && modules[end] == modules[at]) ++end;
    elements += int(end - at) == narrow ? 'n' : 'w';
    at = end;
  }
  return elements;
}

// Our FontString's modules in the ITF-14 font, bearers left out.
std::string Modules(const barfont::glyphs::Family& family, const std::string& fontString) {
  std::string modules;
  for (const char byte : fontString) {
    const barfont::glyphs::Glyph* glyph = FindGlyph(family, static_cast<uint8_t>(byte));
    if (glyph == nullptr) return "(no glyph)";
    std::string drawn(glyph->advance, '0');
    for (const barfont::glyphs::Bar& bar : glyph->Bars())
      if (bar.height == barfont::glyphs::Height::kFull)
        drawn.replace(bar.x, bar.width, bar.width, '1');
    modules += drawn;
  }
  return modules;
}

std::string Digits(std::mt19937& random, size_t count) {
  std::string digits;
  while (digits.size() < count) digits += char('0' + random() % 10);
  return digits;
}

TEST(ZintOracle, Itf14MakesZintsElements) {
  std::mt19937 random(16390);
  for (int round = 0; round < 300; ++round) {
    const std::string gtin = Digits(random, 13);
    const barfont::Encoding result = barfont::EncodeItf14(gtin.c_str(), nullptr);
    const std::string fontString = result.text;
    SCOPED_TRACE(gtin);
    // zint computes the check digit of 13 digits.
    const ZintSymbol zint = Encode(BARCODE_ITF14, gtin);
    ASSERT_EQ(zint.rowCount, 1);
    EXPECT_EQ(Elements(Modules(barfont::glyphs::kItf14Family, fontString), 2),
              Elements(zint.rows[0], 1));
    EXPECT_EQ(Elements(Modules(barfont::glyphs::kItf14FrameFamily, fontString), 2),
              Elements(zint.rows[0], 1));
    // And the 14 digits with that check digit give the same symbol.
    EXPECT_EQ(barfont::EncodeItf14(result.carried, nullptr).Text(), fontString);
  }
}

// zint's three rows: ascender, tracker, descender, a bar in every other column.
std::string ZintStates(const ZintSymbol& zint) {
  std::string states;
  for (size_t column = 0; column < zint.rows[1].size(); column += 2) {
    const bool up = zint.rows[0][column] == '1', down = zint.rows[2][column] == '1';
    states += up && down ? 'F' : up ? 'A' : down ? 'D' : 'T';
  }
  return states;
}

TEST(ZintOracle, ImbMakesZintsBars) {
  std::mt19937 random(3200);
  const size_t routingLengths[] = {0, 5, 9, 11};
  for (int round = 0; round < 400; ++round) {
    std::string tracking = Digits(random, 20);
    tracking[1] = char('0' + random() % 5);
    const std::string routing = Digits(random, routingLengths[round % 4]);
    SCOPED_TRACE(tracking + " " + routing);
    const std::string fontString(
        barfont::EncodeImb((tracking + " " + routing).c_str(), nullptr).Text());
    const ZintSymbol zint =
        Encode(BARCODE_USPS_IMAIL, routing.empty() ? tracking : tracking + "-" + routing);
    ASSERT_EQ(zint.rowCount, 3);
    ASSERT_EQ(fontString.size(), barfont::kImbBars + 2);
    EXPECT_EQ(fontString.substr(1, barfont::kImbBars), ZintStates(zint));
  }
}

}  // namespace
