// The data the benchmarks time and the allocation tests run: for every
// linear function of the registry a typical cell text, the texts of 25, 100
// and 250 characters, a text it refuses, and libzint's input for the same
// symbol as the typical text.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace barfont::bench {

// How libzint is asked for the symbol of the typical text: symbology 0 where
// zint makes none like it.
struct ZintRecipe {
  int symbology;
  int option2;
  int inputMode;     // 0, or zint's mode flags (GS1's parentheses)
  const char* data;  // zint's input for the typical text
  const char* note;  // where zint's symbol or option differs from ours, or null
};

struct Workload {
  std::string_view function;  // host name, as the registry has it
  const char* typical;        // a cell text as a user would type it
  // The long texts are `lead` followed by `pattern` repeated, cut to length.
  const char* lead;
  const char* pattern;
  const char* refused;  // a text the function refuses, as a user might type it
  ZintRecipe zint;
};

inline constexpr size_t kInputLengths[] = {25, 100, 250};

std::span<const Workload> Workloads();

// The workload of a function (host name), or nullptr. Every linear row of
// the registry has one (workloads.cpp checks it at compile time).
const Workload* FindWorkload(std::string_view function);

std::string LongInput(const Workload& workload, size_t length);

}  // namespace barfont::bench
