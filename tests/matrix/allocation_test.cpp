// The 2D functions allocate what libzint allocates for its symbol and
// nothing more: each call counted against zint asked the same, directly.
// A refusal of ours, before zint is asked, allocates nothing.
#include <gtest/gtest.h>
#include <zint.h>

#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "encoders/matrix/matrix.h"

namespace barfont::matrix {
namespace {

using bench::AllocationScope;

// GS1 input for zint: brackets mark the AIs, and zint's own check of the AI data is switched off.
constexpr int kGs1 = GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;

// Each row describes one symbol twice, by hand: `function`, `text` and `options` go to Encode, the
// numbers go to zint's own fields. The two halves must ask for the same symbol, as {"H", "5"} does
// with option1 4 and option2 5, or the counts compare different work.
struct Case {
  Function function;
  std::string text;
  std::vector<std::string_view> options;
  int symbology, inputMode, eci, option1, option2, option3;
};

// Counts a whole zint round trip, from creating the symbol to deleting it, so the symbol structure
// itself is part of the sum.
uint64_t ZintAllocations(const Case& c) {
  AllocationScope counted;
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = c.symbology;
  symbol->input_mode = c.inputMode;
  symbol->eci = c.eci;
  // 0 stands for "not asked": the default that ZBarcode_Create set stays. The other two options
  // default to 0, so they are written as they are.
  if (c.option1 != 0) symbol->option_1 = c.option1;
  symbol->option_2 = c.option2;
  symbol->option_3 = c.option3;
  symbol->warn_level = WARN_FAIL_ALL;
  // The return value is ignored on purpose: the 7090-digit row fails in zint, and the allocations
  // made on the way to that failure are wanted too.
  ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(c.text.data()),
                  static_cast<int>(c.text.size()));
  ZBarcode_Delete(symbol);
  return counted.count();
}

TEST(MatrixAllocations, OnlyZintsOwn) {
  const Case cases[] = {
      {Function::kQrCode, "https://example.org", {}, BARCODE_QRCODE, UNICODE_MODE, 0, 0, 0, 0},
      {Function::kQrCode, "Καλημέρα", {"H", "5"}, BARCODE_QRCODE, UNICODE_MODE, 26, 4, 5, 0},
      {Function::kQrCode, std::string(7089, '1'), {}, BARCODE_QRCODE, UNICODE_MODE, 0, 0, 0, 0},
      {Function::kDataMatrix, "hello", {"16x48"}, BARCODE_DATAMATRIX, UNICODE_MODE, 0, 0, 30, 0},
      {Function::kDataMatrix,
       std::string(3116, '2'),
       {},
       BARCODE_DATAMATRIX,
       UNICODE_MODE,
       0,
       0,
       0,
       DM_SQUARE},
      {Function::kAztec, "日本語", {"50"}, BARCODE_AZTEC, UNICODE_MODE, 26, 4, 0, 0},
      {Function::kGs1DataMatrix,
       "(01)09506000134352(10)AB-123",
       {},
       BARCODE_DATAMATRIX,
       kGs1,
       0,
       0,
       0,
       DM_SQUARE},
      // Refused by zint: too long.
      {Function::kQrCode, std::string(7090, '1'), {}, BARCODE_QRCODE, UNICODE_MODE, 0, 0, 0, 0},
  };
  // Static storage, so the buffer is neither a heap block nor a large stack object; every round
  // writes over it.
  static Output out;
  for (const Case& c : cases) {
    uint64_t ours = 0;
    {
      // The scope ends with this block, before ZintAllocations opens its own; the count is copied
      // out first.
      AllocationScope counted;
      Encode(c.function, c.text, c.options, out);
      ours = counted.count();
    }
    EXPECT_EQ(ours, ZintAllocations(c)) << c.text.substr(0, 30);
  }
}

TEST(MatrixAllocations, OurRefusalsAllocateNothing) {
  static Output out;
  // Built before the counter starts, because the vector's own heap block would otherwise be
  // counted.
  const std::vector<std::string_view> badLevel = {"X"};
  AllocationScope counted;
  Encode(Function::kQrCode, "", {}, out);
  Encode(Function::kQrCode, "a", badLevel, out);
  // Three digits where AI (01) needs 14: refused by the check of the element strings.
  Encode(Function::kGs1QrCode, "(01)123", {}, out);
  EXPECT_EQ(counted.count(), 0u);
}

}  // namespace
}  // namespace barfont::matrix
