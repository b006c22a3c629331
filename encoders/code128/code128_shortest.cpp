#include "encoders/code128/code128_shortest.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/code128/code128_rules.h"
#include "text/work_string.h"

namespace barfont {
namespace {

enum Set : uint8_t { kA, kB, kC };
constexpr int kSets = 3;

// What a data byte is to the sets: set A takes 0 to 95, set B 32 to 127,
// set C pairs of digits; FNC1 goes in every set.
enum Class : uint8_t { kInA = 1, kInB = 2, kDigit = 4, kFnc1 = 8 };
constexpr std::array<uint8_t, 256> MakeClasses() {
  std::array<uint8_t, 256> classes{};
  for (int byte = 0; byte < 128; ++byte) {
    uint8_t c = 0;
    if (byte < 96) c |= kInA;
    if (byte >= 32) c |= kInB;
    if (byte >= '0' && byte <= '9') c |= kDigit;
    classes[static_cast<size_t>(byte)] = c;
  }
  classes[kCode128Fnc1] = kFnc1;
  return classes;
}
constexpr std::array<uint8_t, 256> kClassOf = MakeClasses();
static_assert(kClassOf['0'] == (kInA | kInB | kDigit) && kClassOf['a'] == kInB &&
              kClassOf[1] == kInA && kClassOf[200] == 0);

constexpr uint8_t InSet(Set set) { return set == kA ? kInA : kInB; }
constexpr Set Other(Set set) { return set == kA ? kB : kA; }

// A character's value in set A or B (ISO/IEC 15417 table 1).
constexpr int32_t ValueIn(Set set, uint8_t byte) {
  return set == kA && byte < 32 ? byte + 64 : byte - 32;
}

constexpr int32_t kShift = 98, kFnc1Value = 102, kStartA = 103;
// Code A, Code B and Code C are 101, 100 and 99.
constexpr int32_t CodeValueOf(Set set) { return 101 - set; }

// The data has at most kWorkStringMaxLength bytes: one more position for
// its end.
constexpr size_t kPositions = kWorkStringMaxLength + 1;
using Cost = uint16_t;
constexpr Cost kNever = 0x3FFF;  // above any reachable cost, below overflow when 2 is added

// The fewest symbols that carry the data from a position to its end, in
// each set the symbol is in when it gets there, and whether that best way
// starts by changing to another set (kSets: it does not).
struct Plan {
  std::array<std::array<Cost, kSets>, kPositions> cost;
  std::array<std::array<uint8_t, kSets>, kPositions> changeTo;
};

// Symbols that take the byte at `at` (and the next, for a pair) in `set`,
// without a change of set, and the end cost after them; kNever if none.
Cost TakeCost(const Plan& plan, std::string_view data, size_t at, Set set) {
  const uint8_t c = kClassOf[static_cast<uint8_t>(data[at])];
  const auto& next = plan.cost[at + 1];
  if (set == kC) {
    if (c & kFnc1) return static_cast<Cost>(1 + next[kC]);
    if ((c & kDigit) && at + 1 < data.size() &&
        (kClassOf[static_cast<uint8_t>(data[at + 1])] & kDigit))
      return static_cast<Cost>(1 + plan.cost[at + 2][kC]);
    return kNever;
  }
  if (c & (InSet(set) | kFnc1)) return static_cast<Cost>(1 + next[set]);
  if (c & InSet(Other(set))) return static_cast<Cost>(2 + next[set]);  // shift
  return kNever;
}

// Works from the end back to the start, so that the symbols can be written
// from the start forward.
void MakePlan(std::string_view data, Plan& plan) {
  plan.cost[data.size()] = {0, 0, 0};
  for (size_t at = data.size(); at-- > 0;) {
    std::array<Cost, kSets> take{};
    for (int s = 0; s < kSets; ++s) take[s] = TakeCost(plan, data, at, static_cast<Set>(s));
    for (int s = 0; s < kSets; ++s) {
      Cost best = take[s];
      uint8_t changeTo = kSets;
      // On a tie, set B before C before A, and staying before a change.
      for (const int t : {kB, kC, kA})
        if (t != s && take[t] + 1 < best) {
          best = static_cast<Cost>(take[t] + 1);
          changeTo = static_cast<uint8_t>(t);
        }
      plan.cost[at][s] = best < kNever ? best : kNever;
      plan.changeTo[at][s] = changeTo;
    }
  }
}

// The data symbols, written straight after the start byte, with the check
// sum's weighted values as they come.
struct Symbols {
  char* bytes;
  int32_t weightedSum;
  size_t length = 0;

  void Append(int32_t value) {
    bytes[length++] = static_cast<char>(Code128CharOf(value));
    weightedSum += value * static_cast<int32_t>(length);
  }
};

}  // namespace

const char* WriteCode128Shortest(std::string_view data, char* fontString) {
  fontString[0] = '\0';
  if (data.size() > kWorkStringMaxLength) return fontString;
  static Plan plan;
  MakePlan(data, plan);

  const auto& first = plan.cost[0];
  Set set = kC;
  for (const Set s : {kB, kA})
    if (first[s] < first[set]) set = s;
  if (first[set] > kCode128MaxData) return fontString;

  const int32_t start = kStartA + set;
  Symbols symbols{fontString + 1, start};
  for (size_t at = 0; at < data.size();) {
    if (plan.changeTo[at][set] != kSets) {
      set = static_cast<Set>(plan.changeTo[at][set]);
      symbols.Append(CodeValueOf(set));
    }
    const auto byte = static_cast<uint8_t>(data[at]);
    if (kClassOf[byte] & kFnc1) {
      symbols.Append(kFnc1Value);
      ++at;
    } else if (set == kC) {
      symbols.Append((byte - '0') * 10 + (data[at + 1] - '0'));
      at += 2;
    } else {
      if (!(kClassOf[byte] & InSet(set))) symbols.Append(kShift);
      symbols.Append(ValueIn(kClassOf[byte] & InSet(set) ? set : Other(set), byte));
      ++at;
    }
  }
  Code128FrameInPlace(fontString, Code128CharOf(start), symbols.length,
                      Code128CheckCharOfSum(symbols.weightedSum));
  return fontString;
}

}  // namespace barfont
