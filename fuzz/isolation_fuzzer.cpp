// A call's result must not depend on the calls before it: no encoder keeps
// anything between calls, and this holds them to it. The input is
// split at NUL bytes into segments, each a selector byte and a text. The first
// segment is encoded; then every later one by its own entry point, with the
// catalogue functions in between, and the last by every entry point;
// then the first again. Both outcomes of the first must be equal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "fuzz/harness.h"

namespace {

using barfont::fuzz::EntryPick;

constexpr size_t kMaxSegments = 5;

struct Segment {
  EntryPick entry;
  std::string_view text;
};

std::vector<Segment> Split(const uint8_t* data, size_t size) {
  std::vector<Segment> segments;
  while (size > 0 && segments.size() < kMaxSegments) {
    const std::string_view text = barfont::fuzz::HostText(data + 1, size - 1);
    segments.push_back({barfont::fuzz::PickEntryPoint(data[0]), text});
    const size_t used = std::min(size, 1 + text.size() + 1);
    data += used;
    size -= used;
  }
  return segments;
}

void ReadCatalogue(uint16_t index) {
  char first[BARFONT_BUFFER_SIZE], second[BARFONT_BUFFER_SIZE];
  uint16_t count = 0, parameter = 1;
  uint32_t types[2];
  GetFunctionCount(&count);
  GetFunctionData(&index, first, &count, types, second);
  GetParameterDescription(&index, &parameter, first, second);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  barfont::fuzz::CaptureStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<Segment> segments = Split(data, size);
  if (segments.empty()) return 0;
  const Segment& probe = segments.front();

  const barfont::fuzz::Outcome before = barfont::fuzz::CallChecked(probe.entry, probe.text);
  for (size_t i = 1; i < segments.size(); ++i) {
    const Segment& other = segments[i];
    barfont::fuzz::CallChecked(other.entry, other.text);
    ReadCatalogue(static_cast<uint16_t>(i * 3));
  }
  if (segments.size() > 1)
    for (const barfont::FunctionRow& row : barfont::kFunctions)
      if (row.InLegacyCatalogue())
        barfont::fuzz::CallChecked({row.entryName, row.entryPoint}, segments.back().text);
  if (barfont::fuzz::CallChecked(probe.entry, probe.text) != before)
    barfont::fuzz::Fail("a different outcome after other calls", probe.entry.name, probe.text);
  return 0;
}
