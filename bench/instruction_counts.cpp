// Calls one entry point a given number of times on one of the benchmark's
// texts, for callgrind to count the instructions of the calls (see
// scripts/instructions). `--list` prints the functions with a workload in
// registry order, each as its host name and its entry point's name.
//
// Usage: barfont_instructions --list
//        barfont_instructions FUNCTION typical|25|100|250 CALLS
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "addin/registry.h"
#include "bench/workloads.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const barfont::FunctionRow& row : barfont::kFunctions)
      if (row.InLegacyCatalogue() && barfont::bench::FindWorkload(row.hostName) != nullptr)
        std::printf("%s %s\n", row.hostName, row.entryName);
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s --list | FUNCTION typical|25|100|250 CALLS\n", argv[0]);
    return 2;
  }
  const barfont::bench::Workload* workload = barfont::bench::FindWorkload(argv[1]);
  const barfont::FunctionRow* row = barfont::FindFunction(argv[1]);
  if (workload == nullptr || row == nullptr || !row->InLegacyCatalogue()) {
    std::fprintf(stderr, "no entry point or workload '%s'\n", argv[1]);
    return 2;
  }
  const std::string input =
      std::strcmp(argv[2], "typical") == 0
          ? std::string(workload->typical)
          : barfont::bench::LongInput(*workload, std::strtoul(argv[2], nullptr, 10));
  const long calls = std::strtol(argv[3], nullptr, 10);
  char result[256];
  for (long call = 0; call < calls; ++call) row->entryPoint(result, input.c_str());
  return result[0] == '\0' ? 1 : 0;
}
