// The budget's benchmark (scripts/bench, bench/budget.py): every linear
// function of the registry, through its row, on its workload
// (bench/workloads.cpp). For each row it times
//
//   FUNCTION/encode/typical       row.encode of the typical text
//   FUNCTION/cell/typical         cell::Evaluate (Check::kScans) of it: the
//                                 encoder, the reading of its font and the
//                                 check that it scans, what a Calc cell gets
//   FUNCTION/cell/len25 ... len250  cell::Evaluate of the long texts
//   FUNCTION/zint/typical         libzint's create, encode and delete of the
//                                 same symbol, without rendering: information
//
// and, before the runs, counts the heap allocations of row.encode and of
// cell::Evaluate on the typical, long and refused texts, two calls each,
// into the run's context ("allocations/FUNCTION", and ".../where" naming the
// calls that allocated); "workload problems" names a typical text that does
// not give a barcode or a refused text that does.
//
// `barfont_bench --list-workloads` prints, instead, each linear function and
// its typical text, a tab between, for bench/calc_recalc.py.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "addin/registry.h"
#include "bench/allocation_counter.h"
#include "bench/workloads.h"
#include "extension/core/cell.h"

namespace barfont::bench {
namespace {

struct Case {
  const FunctionRow* row;
  const Workload* workload;
  std::string input;
};

void TimeEncode(benchmark::State& state, const Case* c) {
  const char* input = c->input.c_str();
  for (auto _ : state) {
    Encoding encoding = c->row->encode(input, nullptr);
    benchmark::DoNotOptimize(encoding);
    benchmark::ClobberMemory();
  }
  state.counters["chars"] = static_cast<double>(c->input.size());
}

void TimeCell(benchmark::State& state, const Case* c) {
  const char* input = c->input.c_str();
  cell::Linear out;
  for (auto _ : state) {
    cell::Evaluate(*c->row, input, nullptr, cell::Check::kScans, out);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  state.counters["chars"] = static_cast<double>(c->input.size());
}

void TimeZint(benchmark::State& state, const Case* c) {
  const ZintRecipe& recipe = c->workload->zint;
  const auto* data = reinterpret_cast<const unsigned char*>(recipe.data);
  const int length = static_cast<int>(std::strlen(recipe.data));
  for (auto _ : state) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = recipe.symbology;
    symbol->option_2 = recipe.option2;
    symbol->input_mode = recipe.inputMode;
    const int status = ZBarcode_Encode(symbol, data, length);
    if (status >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
    benchmark::DoNotOptimize(status);
    ZBarcode_Delete(symbol);
  }
  if (recipe.note != nullptr) state.SetLabel(recipe.note);
}

// The allocations of two calls of the encoder and two of the cell on each
// text; `where` names the calls that allocated.
uint64_t CountAllocations(const FunctionRow& row,
                          const std::vector<std::pair<std::string, std::string>>& texts,
                          std::string& where) {
  uint64_t total = 0;
  cell::Linear out;
  for (const auto& [name, text] : texts) {
    for (const bool throughCell : {false, true}) {
      uint64_t allocations = 0;
      {
        AllocationScope counted;
        for (int call = 0; call < 2; ++call) {
          if (throughCell) {
            cell::Evaluate(row, text.c_str(), nullptr, cell::Check::kScans, out);
          } else {
            Encoding encoding = row.encode(text.c_str(), nullptr);
            benchmark::DoNotOptimize(encoding);
          }
        }
        allocations = counted.count();
      }
      if (allocations != 0) {
        where += where.empty() ? "" : ", ";
        where += std::string(throughCell ? "cell" : "encode") + " " + name + " " +
                 std::to_string(allocations);
      }
      total += allocations;
    }
  }
  return total;
}

// Where the workload does not suit the function, the reason.
std::string WorkloadProblem(const FunctionRow& row, const Workload& workload) {
  cell::Linear out;
  cell::Evaluate(row, workload.typical, nullptr, cell::Check::kScans, out);
  if (out.encoding.Refused())
    return std::string(row.hostName) + ": the typical text is refused (" +
           std::string(out.encoding.refusal.View()) + ")";
  cell::Evaluate(row, workload.refused, nullptr, cell::Check::kScans, out);
  if (!out.encoding.Refused()) return std::string(row.hostName) + ": the refused text encodes";
  return {};
}

std::deque<Case> g_cases;  // the registered benchmarks hold pointers

const Case* Add(const FunctionRow& row, const Workload& workload, std::string input) {
  return &g_cases.emplace_back(Case{&row, &workload, std::move(input)});
}

void RegisterAll() {
  std::string functions, problems;
  for (const FunctionRow& row : kFunctions) {
    if (row.kind != FunctionKind::kLinear) continue;
    const Workload& workload = *FindWorkload(row.hostName);
    const std::string name = row.hostName;
    functions += (functions.empty() ? "" : " ") + name;

    const Case* typical = Add(row, workload, workload.typical);
    benchmark::RegisterBenchmark((name + "/encode/typical").c_str(), TimeEncode, typical);
    benchmark::RegisterBenchmark((name + "/cell/typical").c_str(), TimeCell, typical);
    std::vector<std::pair<std::string, std::string>> texts = {{"typical", workload.typical},
                                                              {"refused", workload.refused}};
    for (const size_t length : kInputLengths) {
      const std::string label = "len" + std::to_string(length);
      const Case* longCase = Add(row, workload, LongInput(workload, length));
      benchmark::RegisterBenchmark((name + "/cell/" + label).c_str(), TimeCell, longCase);
      texts.emplace_back(label, longCase->input);
    }
    if (workload.zint.symbology != 0)
      benchmark::RegisterBenchmark((name + "/zint/typical").c_str(), TimeZint, typical);

    std::string where;
    const uint64_t allocations = CountAllocations(row, texts, where);
    benchmark::AddCustomContext("allocations/" + name, std::to_string(allocations));
    if (!where.empty()) benchmark::AddCustomContext("allocations/" + name + "/where", where);
    if (const std::string problem = WorkloadProblem(row, workload); !problem.empty())
      problems += (problems.empty() ? "" : "; ") + problem;
  }
  benchmark::AddCustomContext("functions", functions);
  if (!problems.empty()) {
    std::fprintf(stderr, "workload problems: %s\n", problems.c_str());
    benchmark::AddCustomContext("workload problems", problems);
  }
}

int ListWorkloads() {
  for (const FunctionRow& row : kFunctions)
    if (row.kind == FunctionKind::kLinear)
      std::printf("%s\t%s\n", row.hostName, FindWorkload(row.hostName)->typical);
  return 0;
}

}  // namespace
}  // namespace barfont::bench

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list-workloads") == 0)
    return barfont::bench::ListWorkloads();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  barfont::bench::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
