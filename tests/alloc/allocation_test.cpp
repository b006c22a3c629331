// No linear function allocates: every entry point, every row's encoder and
// what a cell gets (cell::Evaluate) run once on each of the benchmark's
// texts and on hostile cell contents, under the counting allocator, which
// replaces operator new and malloc in this program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "addin/registry.h"
#include "bench/allocation_counter.h"
#include "bench/workloads.h"
#include "encoders/gs1/gs1_128.h"
#include "encoders/gs1/gs1_digital_link.h"
#include "extension/core/cell.h"

namespace barfont::bench {
namespace {

// Keeps the compiler from dropping an allocation whose memory goes unused.
void* Kept(void* pointer) {
  asm volatile("" : : "r"(pointer) : "memory");
  return pointer;
}

TEST(AllocationCounter, CountsOperatorNewAndMalloc) {
  AllocationScope counted;
  void* fromNew = Kept(::operator new(16));
  void* fromMalloc = Kept(std::malloc(16));
  void* fromCalloc = Kept(std::calloc(2, 8));
  EXPECT_EQ(counted.count(), 3u);
  std::free(fromCalloc);
  std::free(fromMalloc);
  ::operator delete(fromNew);
}

std::vector<std::string> HostileInputs() {
  std::string highBytes;
  for (int c = 128; c < 256; ++c) highBytes += static_cast<char>(c);
  std::string controls;
  for (int c = 1; c < 32; ++c) controls += static_cast<char>(c);
  return {"",
          " ",
          std::string(255, ' '),
          highBytes + highBytes,
          controls,
          std::string(255, '9'),
          std::string(300, '7'),
          std::string(1000, ' ') + "12345" + std::string(1000, ' '),
          "\xCA"
          "0123"};
}

std::vector<std::string> InputsFor(std::string_view function) {
  std::vector<std::string> inputs = HostileInputs();
  if (const Workload* workload = FindWorkload(function)) {
    inputs.emplace_back(workload->typical);
    inputs.emplace_back(workload->refused);
    for (size_t length : kInputLengths) inputs.push_back(LongInput(*workload, length));
  }
  return inputs;
}

// Every function, through its entry point where it has one, through the
// encoder the extension and the command run, and through the cell the
// extension gives Calc (cell::Evaluate without the comparison with the
// typed text, which words a warning).
TEST(Allocations, NoFunctionAllocates) {
  cell::Linear out;
  for (const FunctionRow& row : kFunctions) {
    if (row.kind == FunctionKind::kMatrix) continue;  // libzint allocates its symbol
    for (const std::string& input : InputsFor(row.hostName)) {
      char result[256];
      uint64_t allocations = 0;
      {
        AllocationScope counted;
        if (row.InLegacyCatalogue()) row.entryPoint(result, input.c_str());
        if (!input.empty()) {
          const Encoding encoding = row.encode(input.c_str(), nullptr);
          Kept(const_cast<char*>(encoding.text));
        }
        if (input.size() <= cell::kMaxTextLength) {  // no cell passes more
          cell::Evaluate(row, input.c_str(), nullptr, cell::Check::kScans, out);
          Kept(out.encoding.text);
        }
        allocations = counted.count();
      }
      EXPECT_EQ(allocations, 0u) << row.hostName << " on a text of " << input.size()
                                 << " characters starting \"" << input.substr(0, 20) << "\"";
    }
  }
}

// The benchmark's data suits its function: the typical and long texts are
// what a user types, the typical one gives a barcode that scans, and the
// refused one is refused.
TEST(Workloads, TypicalTextGivesABarcodeAndRefusedOneIsRefused) {
  cell::Linear out;
  for (const FunctionRow& row : kFunctions) {
    if (row.kind != FunctionKind::kLinear) continue;
    const Workload* workload = FindWorkload(row.hostName);
    ASSERT_NE(workload, nullptr) << row.hostName;
    cell::Evaluate(row, workload->typical, nullptr, cell::Check::kScans, out);
    EXPECT_FALSE(out.encoding.Refused()) << row.hostName << " refuses \"" << workload->typical
                                         << "\": " << out.encoding.refusal.View();
    cell::Evaluate(row, workload->refused, nullptr, cell::Check::kScans, out);
    EXPECT_TRUE(out.encoding.Refused())
        << row.hostName << " encodes \"" << workload->refused << "\"";
    for (const size_t length : kInputLengths)
      EXPECT_EQ(LongInput(*workload, length).size(), length) << row.hostName;
  }
}

// GS1-128 neither, whether it encodes or refuses (and writes its message).
TEST(Allocations, Gs1128AllocatesNothing) {
  std::vector<std::string> inputs = HostileInputs();
  inputs.insert(inputs.end(),
                {"(01)04012345678901(17)271231(10)L2026-07(21)SN0042",
                 "(00)340123450000000000(410)4012345000016(420)10115", "(01)0950110153000",
                 "(17)151301", "(10)AB#", "(99)x(99)y", "(" + std::string(300, '1') + ")"});
  for (const std::string& input : inputs) {
    uint64_t allocations = 0;
    {
      AllocationScope counted;
      const Encoding result = EncodeGs1128(input.c_str(), nullptr);
      Kept(const_cast<char*>(result.refusal.Text()));
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u) << "GS1128 of \"" << input.substr(0, 20) << "\"";
  }
}

// GS1 Digital Link neither, both ways, whether it gives a result or a
// refusal.
TEST(Allocations, Gs1DigitalLinkAllocatesNothing) {
  std::vector<std::string> inputs = HostileInputs();
  inputs.insert(inputs.end(), {"(01)09520123456788(10)ABC1(21)12345(17)180426", "(17)180426",
                               "(01)09520123456788(414)9520123456788",
                               "https://example.com/id/01/09520123456788/10/A%2F1?17=180426&x=1",
                               "https://id.gs1.org/01/09520123456788/21/1/10/2",
                               "https://id.gs1.org/01/09520123456788/10/%2"});
  for (const std::string& input : inputs) {
    uint64_t allocations = 0;
    {
      AllocationScope counted;
      const Encoding uri = EncodeGs1DigitalLink(input.c_str(), "https://example.com/");
      Kept(const_cast<char*>(uri.refusal.Text()));
      const Encoding elements = ReadGs1DigitalLink(input.c_str());
      Kept(const_cast<char*>(elements.refusal.Text()));
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u) << "GS1DIGITALLINK of \"" << input.substr(0, 20) << "\"";
  }
}

}  // namespace
}  // namespace barfont::bench
