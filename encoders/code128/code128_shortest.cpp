#include "encoders/code128/code128_shortest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "encoders/code128/code128_rules.h"
#include "text/words.h"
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

// The data has at most kWorkStringMaxLength bytes.
using Cost = uint16_t;
constexpr Cost kNever = 0x3FFF;  // above any reachable cost, and kNever + 2 fits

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
  std::array<Cost, kSets> next = {0, 0, 0};
  Cost afterPair = kNever;
  bool nextIsDigit = false;
  for (size_t at = data.size(); at-- > 0;) {
    const uint8_t c = kClassOf[static_cast<uint8_t>(data[at])];
    if (c == 0) return false;
    const Cost a = static_cast<Cost>(next[kA] + (c & (kInA | kFnc1) ? 1 : 2));
    const Cost b = static_cast<Cost>(next[kB] + (c & (kInB | kFnc1) ? 1 : 2));
    const Cost cc = c & kFnc1                     ? static_cast<Cost>(next[kC] + 1)
                    : (c & kDigit) && nextIsDigit ? static_cast<Cost>(afterPair + 1)
                                                  : kNever;
    // On a tie, set B before C before A; staying before a change.
    const int cheapest = b <= cc && b <= a ? kB : cc <= a ? kC : kA;
    const Cost changed = static_cast<Cost>((cheapest == kB ? b : cheapest == kC ? cc : a) + 1);
    const auto changeFrom = [&](Cost take) { return take <= changed ? kSets : cheapest; };
    plan.changes[at] =
        static_cast<uint8_t>(changeFrom(a) | changeFrom(b) << 2 | changeFrom(cc) << 4);
    afterPair = next[kC];
    next = {std::min(a, changed), std::min(b, changed), std::min(cc, changed)};
    nextIsDigit = (c & kDigit) != 0;
  }
  fewest = next;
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

  // Set C's symbols of the eight digits at `digits`, worked out together:
  // each pair's number in a 16-bit lane, the first pair in the low one.
  // Multiplied by 1 in each lane, the top lane gathers their sum; by 0, 1,
  // 2 and 3 from the top, their sum weighted by place. No lane carries
  // into the next: 4 * 3 * 99 is less than 65536.
  void AppendFourPairs(const char* digits) {
    constexpr uint64_t kLanes = 0x00FF00FF00FF00FF;
    const uint64_t eight = words::WordAt(digits) - 0x3030303030303030;
    const uint64_t pairs = (eight & kLanes) * 10 + (eight >> 8 & kLanes);
    for (size_t lane = 0; lane < 4; ++lane)
      bytes[length + lane] =
          static_cast<char>(code128_detail::kCode128FontBytes[pairs >> (16 * lane) & 0xFFFF]);
    const auto sum = static_cast<int32_t>(pairs * 0x0001000100010001 >> 48);
    const auto byPlace = static_cast<int32_t>(pairs * 0x0000000100020003 >> 48);
    weightedSum += sum * static_cast<int32_t>(length + 1) + byPlace;
    length += 4;
  }

  // Set C's symbols of the digits from `at` to `end`, an even number.
  void AppendPairs(const char* at, const char* end) {
    if (std::endian::native == std::endian::little)
      for (; end - at >= 8; at += 8) AppendFourPairs(at);
    for (; at < end; at += 2) Append((at[0] - '0') * 10 + (at[1] - '0'));
  }
};

// Data that set B takes whole, as GS1's always is, planned in sets B and C
// alone: set A, which takes nothing set B does not, then never gives fewer
// symbols, nor wins a tie. The data is read as runs of digits, each after
// the gap of FNC1s and other characters before it. A byte of a gap costs
// one symbol in set B; an FNC1 costs one in set C too and never changes the
// set, another character makes set C change to B. Only in a run of digits
// does the plan choose, so MakePlan's steps are worked out once for every
// run of digits, from its end, where the fewest symbols from there on in
// set C are those in set B less one, the same, or one more.
enum class RunOf : uint8_t { kDigits, kFnc1, kOthers, kNoSetBByte };
constexpr std::array<RunOf, 256> kRunOf = [] {
  std::array<RunOf, 256> kinds{};
  for (size_t byte = 0; byte < 256; ++byte) {
    const uint8_t c = kClassOf[byte];
    kinds[byte] = c & kFnc1    ? RunOf::kFnc1
                  : c & kDigit ? RunOf::kDigits
                  : c & kInB   ? RunOf::kOthers
                               : RunOf::kNoSetBByte;
  }
  return kinds;
}();
// MakePlan's steps on the last k digits of a run, from the set B's and set
// C's fewest at the run's end: set B takes a digit, set C a pair; a change
// costs one, and is made only where it gives fewer symbols.
struct DigitsLeft {
  uint8_t inSetB;     // set B's fewest from here, less its fewest at the run's end
  int8_t inSetC;      // set C's fewest from here, less set B's
  uint8_t digitsInB;  // digits set B takes from here before it changes to C
  uint8_t pairsInC;   // pairs set C takes from here before it changes to B
};
constexpr size_t kMostDigits = kWorkStringMaxLength;
using DigitRunTable = std::array<std::array<DigitsLeft, kMostDigits + 1>, 3>;
constexpr DigitRunTable MakeDigitRunTable() {
  DigitRunTable table{};
  for (int endInSetC = -1; endInSetC <= 1; ++endInSetC) {
    std::array<int, kMostDigits + 1> b{}, c{};
    std::array<bool, kMostDigits + 1> bToC{}, cToB{};
    constexpr int kNone = 1000;
    b[0] = 0;
    c[0] = endInSetC;
    for (size_t k = 1; k <= kMostDigits; ++k) {
      const int stayB = b[k - 1] + 1, stayC = k >= 2 ? c[k - 2] + 1 : kNone;
      const int changed = std::min(stayB, stayC) + 1;
      bToC[k] = stayB > changed;
      cToB[k] = stayC > changed;
      b[k] = std::min(stayB, changed);
      c[k] = std::min(stayC, changed);
    }
    auto& row = table[static_cast<size_t>(endInSetC + 1)];
    for (size_t k = 0; k <= kMostDigits; ++k) {
      size_t inB = 0, inC = 0;
      while (inB < k && !bToC[k - inB]) ++inB;
      while (2 * inC + 1 < k && !cToB[k - 2 * inC]) ++inC;
      row[k] = {static_cast<uint8_t>(b[k]), static_cast<int8_t>(c[k] - b[k]),
                static_cast<uint8_t>(inB), static_cast<uint8_t>(inC)};
    }
  }
  return table;
}
constexpr DigitRunTable kDigitRuns = MakeDigitRunTable();
// "123" at the end stays in set B, as "1" Code C "23" costs as much; "1234"
// goes in set C.
static_assert(kDigitRuns[1][1].inSetC == 1 && kDigitRuns[1][2].inSetC == -1 &&
              kDigitRuns[1][3].digitsInB == 3 && kDigitRuns[1][4].digitsInB == 0 &&
              kDigitRuns[1][4].pairsInC == 2);

// Eight bytes at a time, a top bit in each byte that is a digit, or FNC1.
constexpr uint64_t kTops = words::kTopBits;
uint64_t DigitsOfEight(const char* bytes) { return words::InRange(words::WordAt(bytes), '0', '9'); }

// FNC1 has its top bit set: the other seven bits are compared apart, and
// cannot carry into it.
uint64_t Fnc1sOfEight(const char* bytes) {
  constexpr uint64_t kLows = ~kTops;
  const uint64_t diff = words::WordAt(bytes) ^ (words::kEveryByte * kCode128Fnc1);
  return ~(((diff & kLows) + kLows) | diff) & kTops;
}

// Where the run of digits from `at` ends, a byte at a time: each run's end
// then waits on no sum over its bytes, and the next run is read straight on.
size_t DigitRunEnd(std::string_view data, size_t at) {
  while (at < data.size() && kRunOf[static_cast<uint8_t>(data[at])] == RunOf::kDigits) ++at;
  return at;
}

using Run = Code128Run;
constexpr uint8_t kNoOther = kCode128NoOther;
constexpr size_t kMostRuns = kCode128MostRuns;

// The runs into `runs`, and their count: 0 for a byte set B does not take.
size_t ReadRuns(std::string_view data, Run* runs) {
  size_t count = 0;
  for (size_t at = 0; at < data.size();) {
    const size_t gap = at;
    uint8_t firstOther = kNoOther;
    for (RunOf kind;
         at < data.size() && (kind = kRunOf[static_cast<uint8_t>(data[at])]) != RunOf::kDigits;
         ++at) {
      if (kind == RunOf::kNoSetBByte) return 0;
      if (kind == RunOf::kOthers && firstOther == kNoOther)
        firstOther = static_cast<uint8_t>(at - gap);
    }
    const size_t end = DigitRunEnd(data, at);
    runs[count++] = {static_cast<uint8_t>(at - gap), firstOther, static_cast<uint8_t>(end - at), 0};
    at = end;
  }
  return count;
}

// From the last run to the first: the fewest symbols from the start in sets
// B and C, and the costs at the end of each run of digits.
std::array<Cost, kSets> PlanRuns(Run* runs, size_t count) {
  unsigned b = 0;
  int cLessB = 0;
  for (size_t i = count; i-- > 0;) {
    Run& run = runs[i];
    run.endInSetC = static_cast<int8_t>(cLessB);
    const DigitsLeft& left = kDigitRuns[static_cast<size_t>(cLessB + 1)][run.digits];
    b += left.inSetB + run.gap;
    cLessB = run.firstOther == kNoOther ? left.inSetC : 1;
  }
  return {kNever, static_cast<Cost>(b), static_cast<Cost>(static_cast<int>(b) + cLessB)};
}

// Set B's value of each byte it takes, and of FNC1.
constexpr std::array<uint8_t, 256> kValueInSetB = [] {
  std::array<uint8_t, 256> values{};
  for (size_t byte = 32; byte < 128; ++byte) values[byte] = static_cast<uint8_t>(byte - 32);
  values[kCode128Fnc1] = kFnc1Value;
  return values;
}();

// The symbols of data that stays in set B: a byte's value is the byte less
// 32, FNC1's its own.
void WriteInSetB(const char* at, const char* end, Symbols& symbols) {
  for (; at < end; ++at) symbols.Append(kValueInSetB[static_cast<uint8_t>(*at)]);
}

// The symbols of the planned runs. In set B the data is written at each
// change to set C, or at the end; in set C a pair's value is its number.
// Set C takes a gap's FNC1s before its first other character, at which it
// changes to B.
void WriteRuns(const char* at, const Run* runs, size_t count, Set set, Symbols& written) {
  // A copy of its own, which the byte stores cannot alias, keeps the length
  // and the sum in registers.
  Symbols symbols = written;
  const char* inSetB = at;  // the data set B has yet to write
  for (size_t i = 0; i < count; ++i) {
    const Run& run = runs[i];
    const char* const gapEnd = at + run.gap;
    if (set == kC) {
      const char* const fnc1sEnd = run.firstOther != kNoOther ? at + run.firstOther : gapEnd;
      for (; at < fnc1sEnd; ++at) symbols.Append(kFnc1Value);
      if (run.firstOther != kNoOther) {
        symbols.Append(CodeValueOf(set = kB));
        inSetB = at;
      }
    }
    at = gapEnd;
    const char* const end = at + run.digits;
    const auto& row = kDigitRuns[static_cast<size_t>(run.endInSetC + 1)];
    while (at < end) {
      const auto left = static_cast<size_t>(end - at);
      if (set == kB) {
        at += row[left].digitsInB;
        if (at == end) break;
        WriteInSetB(inSetB, at, symbols);
        symbols.Append(CodeValueOf(set = kC));
        continue;
      }
      const char* const stop = at + 2 * row[left].pairsInC;
      symbols.AppendPairs(at, stop);
      at = stop;
      if (at == end) break;
      symbols.Append(CodeValueOf(set = kB));
      inSetB = at;
    }
  }
  if (set == kB) WriteInSetB(inSetB, at, symbols);
  written = symbols;
}

// Data of FNC1s and of digits in runs of even length, with a digit in it,
// as GS1's often is, is set C's throughout: each symbol carries an FNC1 or
// a pair, the fewest any plan can, and set B anywhere costs a symbol more
// (a digit alone, or a change of set), so that the plan comes to the same.
// Written straight away, eight digits at a time where they come; false for
// other data, which the plan then writes over. The last eight bytes are
// looked at first, where GS1's data keeps its serial numbers and batches,
// which are seldom digits alone.
bool WriteAllInSetC(std::string_view data, char* fontString) {
  constexpr bool kByEight = std::endian::native == std::endian::little;
  const char* at = data.data();
  const char* const end = at + data.size();
  if (kByEight && data.size() >= 8 && (DigitsOfEight(end - 8) | Fnc1sOfEight(end - 8)) != kTops)
    return false;
  constexpr int32_t kStartC = kStartA + kC;
  Symbols symbols{fontString + 1, kStartC};
  bool digits = false;
  const auto isDigit = [](char c) { return kRunOf[static_cast<uint8_t>(c)] == RunOf::kDigits; };
  while (at < end) {
    if (static_cast<uint8_t>(*at) == kCode128Fnc1) {
      symbols.Append(kFnc1Value);
      ++at;
      continue;
    }
    if (kByEight && end - at >= 8 && DigitsOfEight(at) == kTops) {
      symbols.AppendFourPairs(at);
      at += 8;
    } else if (end - at >= 2 && isDigit(at[0]) && isDigit(at[1])) {
      symbols.Append((at[0] - '0') * 10 + (at[1] - '0'));
      at += 2;
    } else {
      return false;
    }
    digits = true;
  }
  if (!digits || symbols.length > kCode128MaxData) return false;
  Code128FrameInPlace(fontString, Code128FontByte(kStartC), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return true;
}

// The same for data given as its runs: gaps of FNC1s alone, runs of
// digits of even length.
bool WriteRunsInSetC(std::string_view data, const Run* runs, size_t count, char* fontString) {
  size_t digits = 0;
  for (size_t i = 0; i < count; ++i) {
    if (runs[i].firstOther != kNoOther || runs[i].digits % 2 != 0) return false;
    digits += runs[i].digits;
  }
  if (digits == 0 || data.size() - digits / 2 > kCode128MaxData) return false;
  constexpr int32_t kStartC = kStartA + kC;
  Symbols symbols{fontString + 1, kStartC};
  const char* at = data.data();
  for (size_t i = 0; i < count; ++i) {
    for (const char* const fnc1sEnd = at + runs[i].gap; at < fnc1sEnd; ++at)
      symbols.Append(kFnc1Value);
    symbols.AppendPairs(at, at + runs[i].digits);
    at += runs[i].digits;
  }
  Code128FrameInPlace(fontString, Code128FontByte(kStartC), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return true;
}

}  // namespace

namespace {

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
      if (!(kClassOf[byte] & InSet(set))) symbols.Append(kShift);
      symbols.Append(ValueIn(kClassOf[byte] & InSet(set) ? set : Other(set), byte));
      ++at;
    }
  }
}

enum class Planner { kByRuns, kInThreeSets };

// The symbols of the planned data from the start set of the fewest, framed.
// Inline, so that the writer's state stays in registers.
template <typename Write>
[[gnu::always_inline]] inline const char* WriteFrom(const std::array<Cost, kSets>& first,
                                                    char* fontString, Write write) {
  Set set = kC;
  for (const Set s : {kB, kA})
    if (first[s] < first[set]) set = s;
  if (first[set] > kCode128MaxData) return fontString;

  const int32_t start = kStartA + set;
  Symbols symbols{fontString + 1, start};
  write(set, symbols);
  Code128FrameInPlace(fontString, Code128FontByte(start), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return fontString;
}

const char* WriteRunsOf(std::string_view data, Run* runs, size_t count, char* fontString) {
  return WriteFrom(PlanRuns(runs, count), fontString, [&](Set set, Symbols& symbols) {
    WriteRuns(data.data(), runs, count, set, symbols);
  });
}

template <Planner kPlanner>
const char* WriteShortest(std::string_view data, char* fontString) {
  fontString[0] = '\0';
  if (data.size() > kWorkStringMaxLength) return fontString;
  if constexpr (kPlanner == Planner::kByRuns) {
    if (WriteAllInSetC(data, fontString)) return fontString;
    fontString[0] = '\0';
    std::array<Run, kMostRuns> runs;
    const size_t count = ReadRuns(data, runs.data());
    if (count > 0 || data.empty()) return WriteRunsOf(data, runs.data(), count, fontString);
  }
  static Plan plan;
  std::array<Cost, kSets> first{};
  if (!MakePlan(data, plan, first)) return fontString;
  return WriteFrom(first, fontString,
                   [&](Set set, Symbols& symbols) { WritePlan(data, plan, set, symbols); });
}

}  // namespace

const char* WriteCode128Shortest(std::string_view data, char* fontString) {
  return WriteShortest<Planner::kByRuns>(data, fontString);
}

const char* WriteCode128ShortestInThreeSets(std::string_view data, char* fontString) {
  return WriteShortest<Planner::kInThreeSets>(data, fontString);
}

const char* WriteCode128ShortestOfRuns(std::string_view data, Code128Run* runs, size_t count,
                                       char* fontString) {
  fontString[0] = '\0';
  if (WriteRunsInSetC(data, runs, count, fontString)) return fontString;
  return WriteRunsOf(data, runs, count, fontString);
}

}  // namespace barfont
