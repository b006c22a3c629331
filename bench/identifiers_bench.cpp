// UPCE, ISBN and ISSN beside libzint's UPC-E, ISBN and EAN-13 (create,
// encode, delete: the symbol without rendering) on the same data, and a
// refusal alone. Each barfont run also counts the heap allocations made
// inside its calls.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

#include "bench/allocation_counter.h"
#include "encoders/eanupc/eanupc.h"

namespace barfont::bench {
namespace {

struct IdentifierCase {
  const char* name;
  Encoder encode;
  const char* typed;  // ours
  int symbology;      // zint's
  const char* zint;   // zint's data, or nullptr for a refusal
};

const IdentifierCase kCases[] = {
    {"UPCE 8 digits", EncodeUPCE, "01234565", BARCODE_UPCE_CHK, "01234565"},
    {"UPCE 6 digits", EncodeUPCE, "123456", BARCODE_UPCE, "123456"},
    {"UPCE add-on", EncodeUPCE, "0123456 12345", BARCODE_UPCE, "0123456+12345"},
    {"UPCE of a UPC-A", EncodeUPCE, "0-12345-00006-5", BARCODE_UPCE, "0123456"},
    {"UPCE refused", EncodeUPCE, "01234566", 0, nullptr},
    {"ISBN-13", EncodeISBN, "ISBN 978-3-16-148410-0", BARCODE_ISBNX, "9783161484100"},
    {"ISBN-10", EncodeISBN, "0-306-40615-2", BARCODE_ISBNX, "0306406152"},
    {"ISBN add-on", EncodeISBN, "978-3-16-148410-0 51234", BARCODE_ISBNX, "9783161484100+51234"},
    {"ISBN refused", EncodeISBN, "978-3-16-148410-1", 0, nullptr},
    {"ISSN", EncodeISSN, "ISSN 0317-8471", BARCODE_EANX_CHK, "9770317847001"},
    {"ISSN add-on", EncodeISSN, "ISSN 0317-8471 05", BARCODE_EANX_CHK, "9770317847001+05"},
};

void Barfont(benchmark::State& state, const IdentifierCase* c) {
  if (c->encode(c->typed, nullptr).Refused() && c->zint != nullptr) {
    state.SkipWithError("refused: the benchmark data does not suit this function");
    return;
  }
  uint64_t allocations = 0;
  {
    AllocationScope counted;
    for (auto _ : state) {
      Encoding result = c->encode(c->typed, nullptr);
      benchmark::DoNotOptimize(result);
      benchmark::ClobberMemory();
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void Zint(benchmark::State& state, const IdentifierCase* c) {
  const std::string data = c->zint;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  for (auto _ : state) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = c->symbology;
    int status = ZBarcode_Encode(symbol, bytes, static_cast<int>(data.size()));
    if (status >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
    benchmark::DoNotOptimize(status);
    ZBarcode_Delete(symbol);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const IdentifierCase& c : kCases) {
    const std::string prefix = std::string("Identifiers/") + c.name + "/";
    benchmark::RegisterBenchmark((prefix + "barfont").c_str(), Barfont, &c);
    if (c.zint != nullptr) benchmark::RegisterBenchmark((prefix + "zint").c_str(), Zint, &c);
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
