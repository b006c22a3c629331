// The data the benchmark times and the allocation test runs: for every entry
// point a typical cell text, the texts of 25, 100 and 250 characters, and how
// libzint is asked for the same symbol.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace barfont::bench {

// How a cell text becomes libzint's input: the characters of `keep` (all
// when null) between `prefix` and `suffix`, spaces trimmed.
struct ZintRecipe {
  int symbology;
  int option2;
  const char* keep;
  const char* prefix;
  const char* suffix;
  const char* note;  // where zint's symbol or option differs from ours, or null
};

struct Workload {
  std::string_view function;  // host name, as the registry has it
  const char* typical;        // a cell text as a user would type it
  // The long texts are `lead` followed by `pattern` repeated, cut to length.
  const char* lead;
  const char* pattern;
  ZintRecipe zint;
};

inline constexpr size_t kInputLengths[] = {25, 100, 250};

std::span<const Workload> Workloads();

// The workload of a function (host name), or nullptr.
const Workload* FindWorkload(std::string_view function);

std::string LongInput(const Workload& workload, size_t length);

// libzint's input for `text`, before it is fitted to zint's length limits.
std::string ZintInput(const ZintRecipe& recipe, const std::string& text);

}  // namespace barfont::bench
