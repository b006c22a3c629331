// The extension's function body (Calc's text in, OUString out, the lock
// included), without and with the strict argument, side by side with the
// legacy entry point, on each function's typical text (which scans as
// typed, so that the strict call gives the FontString too).
#include <benchmark/benchmark.h>

#include <string>

#include "addin/registry.h"
#include "bench/workloads.h"
#include "extension/call.h"

namespace barfont::bench {
namespace {

void Legacy(benchmark::State& state, const Workload* workload) {
  const EntryFunction entry = FindFunction(workload->function)->entryPoint;
  char result[256];
  for (auto _ : state) {
    entry(result, workload->typical);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}

// With `strict`, the comparison of the reading with the typed text as well.
void Extension(benchmark::State& state, const Workload* workload, bool strict) {
  const FunctionRow& function = *FindFunction(workload->function);
  const std::string typical = workload->typical;
  const rtl::OUString data(typical.data(), static_cast<sal_Int32>(typical.size()),
                           RTL_TEXTENCODING_ISO_8859_1);
  for (auto _ : state) {
    rtl::OUString fontString = extension::Call(function, data, strict);
    benchmark::DoNotOptimize(fontString);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const Workload& workload : Workloads()) {
    const std::string name(workload.function);
    benchmark::RegisterBenchmark(("legacy/" + name).c_str(), Legacy, &workload);
    benchmark::RegisterBenchmark(("extension/" + name).c_str(), Extension, &workload, false);
    benchmark::RegisterBenchmark(("extension-strict/" + name).c_str(), Extension, &workload, true);
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
