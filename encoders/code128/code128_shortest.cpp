#include "encoders/code128/code128_shortest.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// MakePlan for data that set B takes whole, as GS1's always is: set A, which
// takes nothing set B does not, then never gives fewer symbols, nor wins a
// tie, so the plan is MakePlan's in two sets. Its step at a position, for
// each kind of byte, on the fewest symbols from the positions after it:
// `next` in sets B and C, `afterPair` two positions on in set C.
enum Kind : uint8_t { kOtherOfSetB, kDigitOfSetB, kFnc1OfEvery, kNotInSetB };
constexpr std::array<Kind, 256> kKindOf = [] {
  std::array<Kind, 256> kinds{};
  for (size_t byte = 0; byte < 256; ++byte) {
    const uint8_t c = kClassOf[byte];
    kinds[byte] = c & kFnc1    ? kFnc1OfEvery
                  : c & kDigit ? kDigitOfSetB
                  : c & kInB   ? kOtherOfSetB
                               : kNotInSetB;
  }
  return kinds;
}();

struct StepInSetsBAndC {
  Cost b, c;        // the fewest from here in set B and in set C
  uint8_t changes;  // Plan::changes of the position
};
constexpr StepInSetsBAndC StepOf(Kind kind, Cost nextB, Cost nextC, Cost afterPair,
                                 bool nextIsDigit) {
  const auto b = static_cast<Cost>(nextB + 1);
  const Cost cc = kind == kFnc1OfEvery                  ? static_cast<Cost>(nextC + 1)
                  : kind == kDigitOfSetB && nextIsDigit ? static_cast<Cost>(afterPair + 1)
                                                        : kNever;
  const auto changed = static_cast<Cost>(std::min(b, cc) + 1);
  const auto changes = static_cast<uint8_t>(kSets | (b <= changed ? kSets : kC) << 2 |
                                            (cc <= changed ? kSets : kB) << 4);
  return {std::min(b, changed), std::min(cc, changed), changes};
}

// The step depends on the costs only through their differences, which stay
// small, so it runs as an automaton: a state holds set C's cost from the
// next position and from the one after, each less set B's from the next,
// and whether the next byte is a digit. Worked out once for every state and
// kind; a position then costs one lookup.
constexpr int kSpread = 3;  // the differences lie in -kSpread to kSpread
constexpr int kDifferences = 2 * kSpread + 1;
constexpr size_t kStates = kDifferences * kDifferences * 2;
constexpr size_t StateOf(int cFromNext, int cFromAfter, bool nextIsDigit) {
  return (static_cast<size_t>(cFromNext + kSpread) * kDifferences +
          static_cast<size_t>((nextIsDigit ? cFromAfter : 0) + kSpread)) *
             2 +
         nextIsDigit;
}
struct Transition {
  uint8_t next;      // the state for the position before
  uint8_t changes;   // Plan::changes
  uint8_t increase;  // of set B's cost over the next position's
  bool inRange;
};
// By kind first: the row of a byte's kind is found apart from the chain of
// states, so that each step waits for one load only.
using Automaton = std::array<std::array<Transition, kStates>, 3>;
constexpr Automaton MakeAutomaton() {
  Automaton automaton{};
  constexpr Cost kBase = 16;
  for (int cFromNext = -kSpread; cFromNext <= kSpread; ++cFromNext)
    for (int cFromAfter = -kSpread; cFromAfter <= kSpread; ++cFromAfter)
      for (const bool digit : {false, true}) {
        for (const Kind kind : {kOtherOfSetB, kDigitOfSetB, kFnc1OfEvery}) {
          const auto nextB = kBase, nextC = static_cast<Cost>(kBase + cFromNext),
                     afterPair = static_cast<Cost>(kBase + cFromAfter);
          const StepInSetsBAndC step = StepOf(kind, nextB, nextC, afterPair, digit);
          const int c = step.c - step.b, after = nextC - step.b;
          const bool inRange = -kSpread <= c && c <= kSpread && -kSpread <= after &&
                               after <= kSpread && step.b >= nextB;
          automaton[kind][StateOf(cFromNext, cFromAfter, digit)] = {
              static_cast<uint8_t>(inRange ? StateOf(c, after, kind == kDigitOfSetB) : 0),
              step.changes, static_cast<uint8_t>(step.b - nextB), inRange};
        }
      }
  return automaton;
}
constexpr Automaton kAutomaton = MakeAutomaton();
static_assert(kStates <= 256);

// Every state reached from the end's (no difference, no digit next) steps
// to one in range.
constexpr bool AutomatonIsClosed() {
  std::array<bool, kStates> reached{};
  reached[StateOf(0, 0, false)] = true;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t state = 0; state < kStates; ++state) {
      if (!reached[state]) continue;
      for (const auto& row : kAutomaton) {
        const Transition& t = row[state];
        if (!t.inRange) return false;
        if (!reached[t.next]) reached[t.next] = grew = true;
      }
    }
  }
  return true;
}
static_assert(AutomatonIsClosed());

// Two steps at once, for a byte of kind `first` before one of kind
// `second`: half as many lookups in a row, each waiting for the one before.
struct TwoSteps {
  uint8_t next;
  uint8_t firstChanges, secondChanges;
  uint8_t increase;
};
using TwoStepAutomaton = std::array<std::array<TwoSteps, kStates>, 9>;
constexpr TwoStepAutomaton MakeTwoStepAutomaton() {
  TwoStepAutomaton automaton{};
  for (size_t first = 0; first < 3; ++first)
    for (size_t second = 0; second < 3; ++second)
      for (size_t state = 0; state < kStates; ++state) {
        const Transition& later = kAutomaton[second][state];
        const Transition& earlier = kAutomaton[first][later.next];
        automaton[first * 3 + second][state] = {
            earlier.next, earlier.changes, later.changes,
            static_cast<uint8_t>(earlier.increase + later.increase)};
      }
  return automaton;
}
constexpr TwoStepAutomaton kTwoSteps = MakeTwoStepAutomaton();

// False for a byte set B does not take.
bool MakePlanInSetsBAndC(std::string_view data, Plan& plan, std::array<Cost, kSets>& fewest) {
  size_t state = StateOf(0, 0, false);
  unsigned b = 0;
  size_t at = data.size();
  if (at % 2 == 1) {
    const Kind kind = kKindOf[static_cast<uint8_t>(data[--at])];
    if (kind == kNotInSetB) return false;
    const Transition& t = kAutomaton[kind][state];
    plan.changes[at] = t.changes;
    b += t.increase;
    state = t.next;
  }
  while (at > 0) {
    at -= 2;
    const Kind first = kKindOf[static_cast<uint8_t>(data[at])];
    const Kind second = kKindOf[static_cast<uint8_t>(data[at + 1])];
    if (first == kNotInSetB || second == kNotInSetB) return false;
    const TwoSteps& t = kTwoSteps[first * 3 + second][state];
    plan.changes[at] = t.firstChanges;
    plan.changes[at + 1] = t.secondChanges;
    b += t.increase;
    state = t.next;
  }
  const int cFromB = static_cast<int>(state / 2 / kDifferences) - kSpread;
  fewest = {kNever, static_cast<Cost>(b), static_cast<Cost>(static_cast<int>(b) + cFromB)};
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

// The symbols of a plan in sets B and C: in set B a byte's value is the
// byte less 32, in set C a pair's is its number. Each set's run goes on to
// the position where the plan changes set.
void WriteInSetsBAndC(std::string_view data, const Plan& plan, Set set, Symbols& written) {
  constexpr uint8_t kBToC = kC << 2, kCToB = kB << 4;
  // A copy of its own, which the byte stores cannot alias, keeps the length
  // and the sum in registers.
  Symbols symbols = written;
  const size_t size = data.size();
  for (size_t at = 0; at < size;) {
    if (set == kB) {
      for (; at < size && (plan.changes[at] & (3 << 2)) != kBToC; ++at) {
        const auto byte = static_cast<uint8_t>(data[at]);
        symbols.Append(byte == kCode128Fnc1 ? kFnc1Value : byte - 32);
      }
      if (at == size) break;
      symbols.Append(CodeValueOf(kC));
      set = kC;
    }
    while (at < size && (plan.changes[at] & (3 << 4)) != kCToB) {
      const auto byte = static_cast<uint8_t>(data[at]);
      if (byte == kCode128Fnc1) {
        symbols.Append(kFnc1Value);
        ++at;
      } else {
        symbols.Append((byte - '0') * 10 + (data[at + 1] - '0'));
        at += 2;
      }
    }
    if (at == size) break;
    symbols.Append(CodeValueOf(kB));
    set = kB;
  }
  written = symbols;
}

// Whether every byte is a digit or FNC1, eight at a time: with the top bit
// of each byte taken off, adding to a byte carries into no other. The last
// eight first (overlapping the others), where GS1's data keeps its serial
// numbers and batches, which are seldom digits alone.
bool OnlyDigitsAndFnc1(std::string_view data) {
  constexpr uint64_t kOnes = 0x0101010101010101, kTops = kOnes * 0x80, kLows = kOnes * 0x7F;
  const auto eightAt = [&](size_t at) {
    uint64_t eight;
    std::memcpy(&eight, data.data() + at, 8);
    const uint64_t low = eight & kLows;
    const uint64_t atLeast0 = low + kOnes * (0x80 - '0'), above9 = low + kOnes * (0x80 - '9' - 1);
    const uint64_t digit = atLeast0 & ~above9 & ~eight;
    const uint64_t diff = eight ^ (kOnes * kCode128Fnc1);
    const uint64_t fnc1 = ~(((diff & kLows) + kLows) | diff);
    return ((digit | fnc1) & kTops) == kTops;
  };
  const size_t size = data.size();
  if (size < 8) {
    for (const char c : data) {
      const Kind kind = kKindOf[static_cast<uint8_t>(c)];
      if (kind != kDigitOfSetB && kind != kFnc1OfEvery) return false;
    }
    return true;
  }
  if (!eightAt(size - 8)) return false;
  for (size_t at = 0; at + 8 < size; at += 8)
    if (!eightAt(at)) return false;
  return true;
}

// Data of FNC1s and of digits in runs of even length, with a digit in it,
// as GS1's often is, is set C's throughout: each symbol carries an FNC1 or
// a pair, the fewest any plan can, and set B anywhere costs a symbol more
// (a digit alone, or a change of set), so that MakePlan comes to the same.
// Written straight away, false for other data, which the plan then writes
// over.
bool WriteAllInSetC(std::string_view data, char* fontString) {
  if (!OnlyDigitsAndFnc1(data)) return false;
  constexpr int32_t kStartC = kStartA + kC;
  Symbols symbols{fontString + 1, kStartC};
  const size_t size = data.size();
  bool digits = false;
  // Each byte is a digit or FNC1 now.
  for (size_t at = 0; at < size;) {
    const auto byte = static_cast<uint8_t>(data[at]);
    if (byte == kCode128Fnc1) {
      symbols.Append(kFnc1Value);
      ++at;
      continue;
    }
    if (at + 1 == size || static_cast<uint8_t>(data[at + 1]) == kCode128Fnc1) return false;
    symbols.Append((byte - '0') * 10 + (data[at + 1] - '0'));
    at += 2;
    digits = true;
  }
  if (!digits || symbols.length > kCode128MaxData) return false;
  Code128FrameInPlace(fontString, Code128FontByte(kStartC), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return true;
}

}  // namespace

const char* WriteCode128Shortest(std::string_view data, char* fontString) {
  fontString[0] = '\0';
  if (data.size() > kWorkStringMaxLength) return fontString;
  if (WriteAllInSetC(data, fontString)) return fontString;
  fontString[0] = '\0';
  static Plan plan;
  std::array<Cost, kSets> first{};
  const bool inSetsBAndC = MakePlanInSetsBAndC(data, plan, first);
  if (!inSetsBAndC && !MakePlan(data, plan, first)) return fontString;

  Set set = kC;
  for (const Set s : {kB, kA})
    if (first[s] < first[set]) set = s;
  if (first[set] > kCode128MaxData) return fontString;

  const int32_t start = kStartA + set;
  Symbols symbols{fontString + 1, start};
  if (inSetsBAndC) {
    WriteInSetsBAndC(data, plan, set, symbols);
    data = {};
  }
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
  Code128FrameInPlace(fontString, Code128FontByte(start), symbols.length,
                      Code128CheckFontByte(symbols.weightedSum));
  return fontString;
}

}  // namespace barfont
