// The UNO component's body for every linear function: its method, as Calc
// calls it with the optional arguments left out (void), on the function's
// typical text (bench/workloads.cpp): Calc's text in, the conversion, the
// lock, cell::Evaluate, the OUString out. The methods come from the list
// generated from the registry (extension/methods.inc), one a row.
#include <benchmark/benchmark.h>

#include <rtl/ref.hxx>

#include <string>

#include "addin/registry.h"
#include "bench/workloads.h"
#include "extension/barcodes.h"

namespace barfont::bench {
namespace {

using extension::Barcodes;
using Method = rtl::OUString (*)(Barcodes& barcodes, const rtl::OUString& data);

struct RowMethod {
  size_t row;
  Method call;
};

const css::uno::Any kLeftOut;

const RowMethod kMethods[] = {
#define BARFONT_UNO_METHOD(NAME, ROW) \
  {ROW, [](Barcodes& b, const rtl::OUString& data) { return b.NAME(data, kLeftOut); }},
#define BARFONT_UNO_METHOD_OPTIONS1(NAME, ROW) BARFONT_UNO_METHOD(NAME, ROW)
#define BARFONT_UNO_METHOD_OPTIONS2(NAME, ROW) \
  {ROW, [](Barcodes& b, const rtl::OUString& data) { return b.NAME(data, kLeftOut, kLeftOut); }},
#define BARFONT_UNO_METHOD_OPTION_STRICT(NAME, ROW) BARFONT_UNO_METHOD_OPTIONS2(NAME, ROW)
#include "extension/methods.inc"
#undef BARFONT_UNO_METHOD
#undef BARFONT_UNO_METHOD_OPTIONS1
#undef BARFONT_UNO_METHOD_OPTIONS2
#undef BARFONT_UNO_METHOD_OPTION_STRICT
};

void Extension(benchmark::State& state, const RowMethod* method) {
  static const rtl::Reference<Barcodes> barcodes(new Barcodes);
  const std::string typical = FindWorkload(kFunctions[method->row].hostName)->typical;
  const rtl::OUString data(typical.data(), static_cast<sal_Int32>(typical.size()),
                           RTL_TEXTENCODING_ISO_8859_1);
  for (auto _ : state) {
    rtl::OUString fontString = method->call(*barcodes, data);
    benchmark::DoNotOptimize(fontString);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const RowMethod& method : kMethods) {
    const FunctionRow& row = kFunctions[method.row];
    if (row.kind != FunctionKind::kLinear) continue;
    benchmark::RegisterBenchmark((std::string(row.hostName) + "/extension").c_str(), Extension,
                                 &method);
  }
  return true;
}();

}  // namespace
}  // namespace barfont::bench

BENCHMARK_MAIN();
