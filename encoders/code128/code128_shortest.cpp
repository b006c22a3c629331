#include "encoders/code128/code128_shortest.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "encoders/code128/code128_rules.h"
#include "text/work_string.h"

namespace barfont {
namespace {

enum Set : uint8_t { kA, kB, kC };
constexpr int kSets = 3;

// What a data byte is to the sets (ISO/IEC 15417 table 1): set A takes 0 to
// 95, set B 32 to 127, set C pairs of digits; FNC1 goes in every set and
// leaves the set as it was.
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

// Shift, FNC1 and Start A, then Start B and Start C at 104 and 105; Code A,
// Code B and Code C, which change the set until the next change, are 101,
// 100 and 99.
constexpr int32_t kShift = 98, kFnc1Value = 102, kStartA = 103;
constexpr int32_t CodeValueOf(Set set) { return 101 - set; }

// The data has at most kWorkStringMaxLength bytes.
using Cost = uint32_t;
constexpr Cost kNever = 0x3FFF;  // above any reachable cost

// What taking a byte costs in set A and in set B, without a change: one
// symbol for a character of the set or FNC1, two for one of the other set
// after a shift (ISO/IEC 15417 table 1: Shift, value 98).
constexpr std::array<std::array<uint8_t, 256>, 2> kTakeCost = [] {
  std::array<std::array<uint8_t, 256>, 2> costs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    costs[kA][byte] = kClassOf[byte] & (kInA | kFnc1) ? 1 : 2;
    costs[kB][byte] = kClassOf[byte] & (kInB | kFnc1) ? 1 : 2;
  }
  return costs;
}();

// For each position and each set the symbol is in when it gets there, the
// set the fewest symbols from there to the end change to first, or kSets
// for none; two bits a set.
struct Plan {
  std::array<uint8_t, kWorkStringMaxLength> changes;

  int ChangeTo(size_t at, int set) const { return changes[at] >> (2 * set) & 3; }
};

// Works from the end back to the start, so that the symbols can be written
// from the start forward; the fewest symbols from each position on are
// `next` (one on) and `afterPair` (two on, set C). At each position the cost
// of taking the next symbols in each set without a change: set C takes FNC1
// or a digit pair; sets A and B take FNC1 or a character of theirs in one
// symbol, one of the other set after a shift in two. From a set, changing
// to the cheapest costs one more. False for a byte no set takes.
bool MakePlan(std::string_view data, Plan& plan, std::array<Cost, kSets>& fewest) {
  Cost nextA = 0, nextB = 0, nextC = 0;
  Cost afterPair = kNever;
  bool nextIsDigit = false;
  for (size_t at = data.size(); at-- > 0;) {
    const auto byte = static_cast<uint8_t>(data[at]);
    const uint8_t c = kClassOf[byte];
    if (c == 0) return false;
    const Cost a = nextA + kTakeCost[kA][byte];
    const Cost b = nextB + kTakeCost[kB][byte];
    Cost cc = kNever;
    if ((c & kDigit) && nextIsDigit) cc = afterPair + 1;
    if (c & kFnc1) cc = nextC + 1;
    // On a tie, set B before C before A; staying before a change.
    const Cost least = std::min(std::min(a, b), cc);
    const int cheapest = b == least ? kB : cc == least ? kC : kA;
    const Cost changed = least + 1;
    const auto changeFrom = [&](Cost take) { return take <= changed ? kSets : cheapest; };
    plan.changes[at] =
        static_cast<uint8_t>(changeFrom(a) | changeFrom(b) << 2 | changeFrom(cc) << 4);
    afterPair = nextC;
    nextA = std::min(a, changed);
    nextB = std::min(b, changed);
    nextC = std::min(cc, changed);
    nextIsDigit = (c & kDigit) != 0;
  }
  fewest = {nextA, nextB, nextC};
  return true;
}

// The data symbols, written straight after the start byte, with the check
// sum's weighted values as they come.
struct Symbols {
  char* bytes;
  int32_t weightedSum;
  size_t length = 0;

  void Append(int32_t value) {
    bytes[length++] =
        static_cast<char>(code128_detail::kCode128FontBytes[static_cast<size_t>(value)]);
    weightedSum += value * static_cast<int32_t>(length);
  }
};

// The symbols of MakePlan's plan, from the start set on.
void WritePlan(std::string_view data, const Plan& plan, Set set, Symbols& symbols) {
  for (size_t at = 0; at < data.size();) {
    if (const int to = plan.ChangeTo(at, set); to != kSets) {
      set = static_cast<Set>(to);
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
      // The Shift takes the one character after it in the other of sets A
      // and B, and the set stays as it was.
      if (!(kClassOf[byte] & InSet(set))) symbols.Append(kShift);
      symbols.Append(ValueIn(kClassOf[byte] & InSet(set) ? set : Other(set), byte));
      ++at;
    }
  }
}

}  // namespace

const char* WriteCode128Shortest(std::string_view data, char* fontString) {
  fontString[0] = '\0';
  if (data.size() > kWorkStringMaxLength) return fontString;
  // The plan, from the end back to the start.
  Plan plan;
  std::array<Cost, kSets> first{};
  if (!MakePlan(data, plan, first)) return fontString;
  // The start of the set of the fewest symbols; on a tie, Start C before
  // Start B before Start A, as these FontStrings have always started.
  Set set = kC;
  for (const Set s : {kB, kA})
    if (first[s] < first[set]) set = s;
  if (first[set] > kCode128MaxData) return fontString;
  // The symbols from the start, then the symbol check character (the
  // weighted sum modulo 103) and the stop.
  const int32_t start = kStartA + set;
  Symbols symbols{fontString + 1, start};
  WritePlan(data, plan, set, symbols);
  Code128FrameInPlace(fontString, Code128FontByte(start), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return fontString;
}

}  // namespace barfont
