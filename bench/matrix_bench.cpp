// The 2D functions beside libzint's own encode of the same data (create,
// encode, delete), and our share alone: zint's module matrix to the
// FontString (matrix::FontStringOfModules), on a symbol encoded once.
// bench/matrix_table.py sets our share against zint's encode.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <memory>
#include <string>
#include <vector>

#include "encoders/matrix/matrix.h"
#include "encoders/matrix/modules.h"

namespace barfont::bench {
namespace {

using matrix::Function;

struct MatrixCase {
  const char* name;
  Function function;
  std::string text;
  std::vector<std::string_view> options;
  // zint as Encode asks it.
  int symbology, inputMode, eci, option3, quiet;
};

constexpr int kGs1 = GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;

const std::vector<MatrixCase>& Cases() {
  static const std::vector<MatrixCase> cases = {
      {"QRCODE/url",
       Function::kQrCode,
       "https://id.gs1.org/01/09506000134352/10/AB-123",
       {},
       BARCODE_QRCODE,
       UNICODE_MODE,
       0,
       0,
       4},
      {"QRCODE/greek",
       Function::kQrCode,
       "Καλημέρα κόσμε, καλή χρονιά",
       {},
       BARCODE_QRCODE,
       UNICODE_MODE,
       26,
       0,
       4},
      {"QRCODE/v40",
       Function::kQrCode,
       std::string(7089, '8'),
       {},
       BARCODE_QRCODE,
       UNICODE_MODE,
       0,
       0,
       4},
      {"DATAMATRIX/url",
       Function::kDataMatrix,
       "https://id.gs1.org/01/09506000134352/10/AB-123",
       {},
       BARCODE_DATAMATRIX,
       UNICODE_MODE,
       0,
       DM_SQUARE,
       1},
      {"DATAMATRIX/144",
       Function::kDataMatrix,
       std::string(3116, '3'),
       {},
       BARCODE_DATAMATRIX,
       UNICODE_MODE,
       0,
       DM_SQUARE,
       1},
      {"AZTEC/url",
       Function::kAztec,
       "https://id.gs1.org/01/09506000134352/10/AB-123",
       {},
       BARCODE_AZTEC,
       UNICODE_MODE,
       0,
       0,
       0},
      {"AZTEC/largest",
       Function::kAztec,
       std::string(3835, '6'),
       {},
       BARCODE_AZTEC,
       UNICODE_MODE,
       0,
       0,
       0},
      {"GS1DATAMATRIX/label",
       Function::kGs1DataMatrix,
       "(01)09506000134352(17)261231(10)AB-123(21)12345",
       {},
       BARCODE_DATAMATRIX,
       kGs1,
       0,
       DM_SQUARE,
       1},
  };
  return cases;
}

using Symbol = std::unique_ptr<zint_symbol, void (*)(zint_symbol*)>;

// What Encode gives zint, encoded.
Symbol ZintEncode(const MatrixCase& c, int& status) {
  Symbol symbol(ZBarcode_Create(), ZBarcode_Delete);
  symbol->symbology = c.symbology;
  symbol->input_mode = c.inputMode;
  symbol->eci = c.eci;
  symbol->option_3 = c.option3;
  symbol->warn_level = WARN_FAIL_ALL;
  status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(c.text.data()),
                           static_cast<int>(c.text.size()));
  return symbol;
}

void Zint(benchmark::State& state, const MatrixCase* c) {
  for (auto _ : state) {
    int status = 0;
    Symbol symbol = ZintEncode(*c, status);
    benchmark::DoNotOptimize(status);
  }
}

void Barfont(benchmark::State& state, const MatrixCase* c) {
  static matrix::Output out;
  for (auto _ : state) {
    matrix::Result result = matrix::Encode(c->function, c->text, c->options, out);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}

void Ours(benchmark::State& state, const MatrixCase* c) {
  int status = 0;
  const Symbol symbol = ZintEncode(*c, status);
  if (status >= ZINT_ERROR) {
    state.SkipWithError(symbol->errtxt);
    return;
  }
  static matrix::Output out;
  for (auto _ : state) {
    matrix::Result result = matrix::FontStringOfModules(*symbol, c->quiet, out);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const MatrixCase& c : Cases()) {
    benchmark::RegisterBenchmark((std::string(c.name) + "/zint").c_str(), Zint, &c);
    benchmark::RegisterBenchmark((std::string(c.name) + "/barfont").c_str(), Barfont, &c);
    benchmark::RegisterBenchmark((std::string(c.name) + "/ours").c_str(), Ours, &c);
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
