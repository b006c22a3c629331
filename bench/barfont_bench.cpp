// Times every entry point of the catalogue three ways on the same data: through the
// entry point, through libzint (create, encode, delete: the nearest other way
// to the same symbol, without rendering), and the floor, copying the input
// into a 256-byte buffer. Each entry point's runs also count the heap
// allocations made inside its calls.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "addin/registry.h"
#include "bench/allocation_counter.h"
#include "bench/workloads.h"
#include "text/trimmed_input.h"

namespace barfont::bench {
namespace {

constexpr size_t kBufferBytes = 256;

struct Case {
  const Workload* workload;
  EntryFunction entry;
  std::string input;
  std::string zintInput;  // the same data, fitted to zint's length limits
  std::string zintLabel;
  bool zintAccepts;
  bool zintWhole;  // zint took every character of the trimmed input
};

int ZintEncode(const ZintRecipe& recipe, const std::string& data) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = recipe.symbology;
  symbol->option_2 = recipe.option2;
  const int status = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                     static_cast<int>(data.size()));
  ZBarcode_Delete(symbol);
  return status;
}

size_t TrimmedLength(const std::string& text) { return TrimSpaces(text).size(); }

// zint's input for the case, cut from the end of its data (its framing kept)
// until zint encodes it.
void FitToZint(Case& c) {
  const ZintRecipe& recipe = c.workload->zint;
  std::string data = ZintInput(recipe, c.input);
  const size_t fullData = data.size();
  const size_t framing = std::strlen(recipe.prefix) + std::strlen(recipe.suffix);
  const size_t suffix = std::strlen(recipe.suffix);
  while (ZintEncode(recipe, data) >= ZINT_ERROR && data.size() > framing)
    data.erase(data.size() - suffix - 1, 1);
  c.zintAccepts = ZintEncode(recipe, data) < ZINT_ERROR;
  c.zintInput = data;
  const size_t taken = data.size() - framing;
  c.zintWhole = taken == TrimmedLength(c.input);

  c.zintLabel = "zint: " + std::to_string(taken);
  if (!c.zintWhole) c.zintLabel += " of " + std::to_string(TrimmedLength(c.input));
  c.zintLabel += " chars";
  if (data.size() < fullData) c.zintLabel += ", cut to its limit";
  if (recipe.note != nullptr) c.zintLabel += std::string("; ") + recipe.note;
}

void TimeBarfont(benchmark::State& state, const Case& c) {
  char result[kBufferBytes];
  const char* input = c.input.c_str();
  c.entry(result, input);
  if (result[0] == '\0') {
    state.SkipWithError("empty FontString: the benchmark data does not suit this function");
    return;
  }
  uint64_t allocations = 0;
  {
    AllocationScope counted;
    for (auto _ : state) {
      c.entry(result, input);
      benchmark::DoNotOptimize(result);
      benchmark::ClobberMemory();
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["chars"] = static_cast<double>(c.input.size());
}

void TimeZint(benchmark::State& state, const Case& c) {
  if (!c.zintAccepts) {
    state.SkipWithError("zint refuses every form of this data");
    return;
  }
  const ZintRecipe& recipe = c.workload->zint;
  const auto* data = reinterpret_cast<const unsigned char*>(c.zintInput.data());
  const int length = static_cast<int>(c.zintInput.size());
  uint64_t allocations = 0;
  {
    AllocationScope counted;
    for (auto _ : state) {
      zint_symbol* symbol = ZBarcode_Create();
      symbol->symbology = recipe.symbology;
      symbol->option_2 = recipe.option2;
      int status = ZBarcode_Encode(symbol, data, length);
      benchmark::DoNotOptimize(status);
      ZBarcode_Delete(symbol);
    }
    allocations = counted.count();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["chars"] = static_cast<double>(length);
  state.counters["whole"] = c.zintWhole ? 1 : 0;
  state.SetLabel(c.zintLabel);
}

void TimeFloor(benchmark::State& state, const Case& c) {
  char buffer[kBufferBytes];
  const char* input = c.input.c_str();
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    const size_t length = strnlen(input, kBufferBytes - 1);
    std::memcpy(buffer, input, length);
    buffer[length] = '\0';
    benchmark::DoNotOptimize(buffer);
    benchmark::ClobberMemory();
  }
  state.counters["chars"] = static_cast<double>(c.input.size());
}

std::deque<Case> g_cases;  // the registered benchmarks hold references

void Register(const Workload& workload, const FunctionRow& row, const std::string& caseName,
              std::string input) {
  Case& c =
      g_cases.emplace_back(Case{&workload, row.entryPoint, std::move(input), {}, {}, false, false});
  FitToZint(c);
  const std::string prefix = std::string(row.entryName) + "/" + caseName + "/";
  benchmark::RegisterBenchmark((prefix + "barfont").c_str(), TimeBarfont, c);
  benchmark::RegisterBenchmark((prefix + "zint").c_str(), TimeZint, c);
  benchmark::RegisterBenchmark((prefix + "floor").c_str(), TimeFloor, c);
}

// The table script lists the functions in the catalogue's order, which it
// reads from the run's context ("functions").
void RegisterAll() {
  std::string functions, skipped;
  for (const FunctionRow& row : kFunctions) {
    if (!row.InLegacyCatalogue()) continue;
    functions += functions.empty() ? "" : " ";
    functions += row.entryName;
    const Workload* workload = FindWorkload(row.hostName);
    if (workload == nullptr) {
      skipped += skipped.empty() ? "" : " ";
      skipped += row.entryName;
      continue;
    }
    Register(*workload, row, "typical", workload->typical);
    for (size_t length : kInputLengths)
      Register(*workload, row, "len" + std::to_string(length), LongInput(*workload, length));
  }
  benchmark::AddCustomContext("functions", functions);
  if (!skipped.empty()) {
    std::fprintf(stderr, "no workload, skipped: %s\n", skipped.c_str());
    benchmark::AddCustomContext("skipped", skipped);
  }
}

}  // namespace
}  // namespace barfont::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  barfont::bench::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
