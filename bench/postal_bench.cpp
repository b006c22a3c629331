// ITF14 and IMB beside libzint's encode (create, encode, delete: the symbol
// without rendering) of the same data. Each barfont run also counts the heap
// allocations made inside its calls.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstring>
#include <string>

#include "bench/allocation_counter.h"
#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "text/work_string.h"

namespace barfont::bench {
namespace {

struct Case {
  const char* name;
  FontStringWriter write;
  const char* ours;
  int symbology;
  const char* zints;
};

// ITF14's result is one value; its FontString is copied out as IMB's is
// written.
const char* WriteItf14(const char* input, char* fontString) {
  const Encoding result = EncodeItf14(input, nullptr);
  std::memcpy(fontString, result.text, kWorkStringBytes);
  fontString[kWorkStringMaxLength] = '\0';
  return fontString;
}

constexpr Case kCases[] = {
    {"ITF14", WriteItf14, "1540014128876", BARCODE_ITF14, "1540014128876"},
    {"IMB", WriteImb, "01234567094987654321 01234567891", BARCODE_USPS_IMAIL,
     "01234567094987654321-01234567891"},
};

void Barfont(benchmark::State& state, const Case* c) {
  uint64_t allocations = 0;
  WorkString out;
  {
    AllocationScope counted;
    for (auto _ : state) {
      benchmark::DoNotOptimize(c->write(c->ours, out));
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
