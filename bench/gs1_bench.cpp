// GS1-128 beside libzint's (create, encode, delete: the symbol without
// rendering) on the same element strings, and a refusal alone; the GS1
// Digital Link URI of the same element strings and the element strings of
// that URI, which zint does not make. Each barfont run also counts the heap
// allocations made inside its calls.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

#include "bench/allocation_counter.h"
#include "encoders/gs1/gs1_128.h"
#include "encoders/gs1/gs1_digital_link.h"

namespace barfont::bench {
namespace {

struct Gs1Case {
  const char* name;
  const char* bracketed;  // ours
  const char* squared;    // zint's, or nullptr for a refusal
};

constexpr Gs1Case kCases[] = {
    {"pallet", "(00)340123450000000000(410)4012345000016(420)10115",
     "[00]340123450000000000[410]4012345000016[420]10115"},
    {"pharmacy", "(01)04012345678901(17)271231(10)L2026-07(21)SN0042",
     "[01]04012345678901[17]271231[10]L2026-07[21]SN0042"},
    {"gtin", "(01)09501101530003", "[01]09501101530003"},
    {"refused", "(01)04012345678901(17)271231(10)L2026-07(21)SN0042(17)271231", nullptr},
};

void Barfont(benchmark::State& state, const Gs1Case* c) {
  uint64_t allocations = 0;
  {
    AllocationScope counted;
    for (auto _ : state) {
      Encoding result = EncodeGs1128(c->bracketed, nullptr);
      benchmark::DoNotOptimize(result);
      benchmark::ClobberMemory();
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

template <bool kRead>
void DigitalLink(benchmark::State& state, const Gs1Case* c) {
  const Encoding uri = EncodeGs1DigitalLink(c->bracketed, nullptr);
  uint64_t allocations = 0;
  {
    AllocationScope counted;
    for (auto _ : state) {
      const Encoding result =
          kRead ? ReadGs1DigitalLink(uri.text) : EncodeGs1DigitalLink(c->bracketed, nullptr);
      benchmark::DoNotOptimize(result);
      benchmark::ClobberMemory();
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void Zint(benchmark::State& state, const Gs1Case* c) {
  const std::string data = c->squared;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  for (auto _ : state) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_GS1_128;
    int status = ZBarcode_Encode(symbol, bytes, static_cast<int>(data.size()));
    benchmark::DoNotOptimize(status);
    ZBarcode_Delete(symbol);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const Gs1Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("GS1128/") + c.name + "/barfont").c_str(), Barfont,
                                 &c);
    if (c.squared != nullptr) {
      benchmark::RegisterBenchmark((std::string("GS1128/") + c.name + "/zint").c_str(), Zint, &c);
      benchmark::RegisterBenchmark((std::string("GS1DIGITALLINK/") + c.name + "/write").c_str(),
                                   DigitalLink<false>, &c);
      benchmark::RegisterBenchmark((std::string("GS1DIGITALLINK/") + c.name + "/read").c_str(),
                                   DigitalLink<true>, &c);
    }
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
