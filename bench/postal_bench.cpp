// ITF14 and IMB beside libzint's encode (create, encode, delete: the symbol
// without rendering) of the same data. Each barfont run also counts the heap
// allocations made inside its calls.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

#include "addin/registry.h"
#include "bench/allocation_counter.h"

namespace barfont::bench {
namespace {

struct Case {
  const char* name;  // the registry's
  const char* ours;
  int symbology;
  const char* zints;
};

constexpr Case kCases[] = {
    {"ITF14", "1540014128876", BARCODE_ITF14, "1540014128876"},
    {"IMB", "01234567094987654321 01234567891", BARCODE_USPS_IMAIL,
     "01234567094987654321-01234567891"},
};

void Barfont(benchmark::State& state, const Case* c) {
  uint64_t allocations = 0;
  const Encoder encode = FindFunction(c->name)->encode;
  {
    AllocationScope counted;
    for (auto _ : state) {
      benchmark::DoNotOptimize(encode(c->ours, nullptr));
      benchmark::ClobberMemory();
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void Zint(benchmark::State& state, const Case* c) {
  const std::string data = c->zints;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  for (auto _ : state) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = c->symbology;
    int status = ZBarcode_Encode(symbol, bytes, static_cast<int>(data.size()));
    benchmark::DoNotOptimize(status);
    ZBarcode_Delete(symbol);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string(c.name) + "/barfont").c_str(), Barfont, &c);
    benchmark::RegisterBenchmark((std::string(c.name) + "/zint").c_str(), Zint, &c);
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
