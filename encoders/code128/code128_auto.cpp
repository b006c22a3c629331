#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "encoders/code128/code128.h"
#include "encoders/code128/code128_rules.h"
#include "text/ascii.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

enum class Set { kA, kB, kC };

// The untrimmed input, read by 0-based index; its length is taken once.
struct Input {
  const char* text;
  size_t length;

  uint8_t CodeAt(size_t at) const { return static_cast<uint8_t>(text[at]); }

  // The `count` characters from `at`, fewer at the end, are digits once
  // trimmed: a window of digits with spaces at its edges holds.
  bool DigitsAt(size_t at, size_t count) const {
    return IsTrimmedDigits(text + at, std::min(count, length - at));
  }
  // A single character trims to nothing unless it is not a space.
  bool Digit(size_t at) const { return IsDigit(text[at]); }
  bool Window(size_t at) const { return DigitsAt(at, 4); }
};

// Code128ValueOf of every byte, looked up once per data byte.
constexpr std::array<int16_t, 256> MakeValueTable() {
  std::array<int16_t, 256> values{};
  for (int byte = 0; byte < 256; ++byte)
    values[static_cast<size_t>(byte)] =
        static_cast<int16_t>(Code128ValueOf(static_cast<uint8_t>(byte)));
  return values;
}
constexpr std::array<int16_t, 256> kValueOf = MakeValueTable();
static_assert(kValueOf.size() == 256 && kValueOf[194] == 0 && kValueOf['!'] == 1);

// The data bytes, written straight into the FontString after its start
// character, and the check sum's weighted values of them as they come: each
// byte read back through Code128ValueOf, weighted by its position. The walk
// stops once the data is over kCode128MaxData; one input position appends at
// most two bytes, so the FontString holds the excess.
struct Data {
  char* bytes;
  size_t length = 0;
  int32_t weightedSum = 0;

  bool Overflowed() const { return length > kCode128MaxData; }
  void Append(uint8_t byte) {
    bytes[length++] = static_cast<char>(byte);
    weightedSum += kValueOf[byte] * static_cast<int32_t>(length);
  }
};
static_assert(1 + kCode128MaxData + 2 <= kWorkStringBytes);

// Each test that holds replaces the choice of the one before; a text that
// passes none starts in set B.
// Compatibility: ISO/IEC 15417 (Annex E) starts in set C on four or more
// leading digits; here the text must be five characters or more and its first
// four digits once the spaces at their edges are trimmed, so "1234" starts in
// B and " 123x" in C; kept because saved sheets must recompute to the
// FontStrings they hold.
Set StartSet(const Input& input) {
  const uint8_t first = input.length > 0 ? input.CodeAt(0) : 0;
  Set set = Set::kB;
  if (first < 32) set = Set::kA;
  if (input.length >= 5 && input.Window(0)) set = Set::kC;
  // A leading FNC1 marks GS1-128 data, which starts Start C, FNC1.
  if (first == kCode128Fnc1) set = Set::kC;
  return set;
}

uint8_t StartByteOf(Set set) {
  switch (set) {
    case Set::kA: return kCode128StartA;
    case Set::kB: return kCode128StartB;
    case Set::kC: return kCode128StartC;
  }
  return kCode128StartB;
}

// Set C is entered where a run of four digits starts; once in C, any two
// digits make a pair.
// Compatibility: ISO/IEC 15417 (Annex E) enters set C for a run of four
// digits or more, after the first digit of an odd run; here the run is a
// window of four that is digits once its edge spaces are trimmed, entered at
// its first digit, so "A12  B" takes "12" in set C; kept because saved
// sheets must recompute to the FontStrings they hold.
bool PairAt(const Input& input, size_t at, Set current) {
  if (!input.Digit(at) || at + 2 > input.length || !input.Digit(at + 1)) return false;
  return current == Set::kC || (at + 4 <= input.length && input.Window(at));
}

void SwitchTo(Set wanted, Set& current, Data& data) {
  if (current == wanted) return;
  data.Append(wanted == Set::kA   ? kCode128CodeA
              : wanted == Set::kB ? kCode128CodeB
                                  : kCode128CodeC);
  current = wanted;
}

// What a byte that does not start a digit pair does in each current set: the
// set it needs and the byte it appends (0: none, the byte is left out).
// FNC1 goes in whatever set is current (ISO/IEC 15417 table 1: value 102 in
// every set); control characters below 31 need set A; "!" to "_" stay in set
// A when it is current; the other printable characters take set B, and so
// does the space, though set A carries it too. A change of set is a Code A,
// Code B or Code C character; the Shift is not used.
// Compatibility: ISO/IEC 15417 carries byte 31 in set A and byte 127 in set
// B (both value 95), and bytes 128 to 255 after FNC4; all of them are left
// out here; kept because saved sheets must recompute to the FontStrings they
// hold.
struct Step {
  Set set;
  uint8_t appended;
};
constexpr Step StepOf(Set current, int code) {
  const auto byte = static_cast<uint8_t>(code);
  if (code == kCode128Fnc1) return {current, byte};
  if (code < 31) return {Set::kA, static_cast<uint8_t>(code + 96)};
  if (current == Set::kA && code >= 33 && code <= 95) return {Set::kA, byte};
  if (code >= 32 && code <= 126) return {Set::kB, code == ' ' ? Code128FontByte(0) : byte};
  return {current, 0};
}
using StepTable = std::array<std::array<Step, 256>, 3>;
constexpr StepTable MakeSteps() {
  StepTable steps{};
  for (Set current : {Set::kA, Set::kB, Set::kC})
    for (int code = 0; code < 256; ++code)
      steps[static_cast<size_t>(current)][static_cast<size_t>(code)] = StepOf(current, code);
  return steps;
}
constexpr StepTable kSteps = MakeSteps();

// The byte appended for a character that keeps set B and cannot start a
// digit pair, or 0: in set B such runs, most of a text, go straight through.
constexpr std::array<uint8_t, 256> MakeSetBRun() {
  std::array<uint8_t, 256> run{};
  for (int code = 0; code < 256; ++code) {
    const Step step = StepOf(Set::kB, code);
    if (step.set == Set::kB && !IsDigit(static_cast<char>(code)))
      run[static_cast<size_t>(code)] = step.appended;
  }
  return run;
}
constexpr std::array<uint8_t, 256> kSetBRun = MakeSetBRun();

}  // namespace

const char* WriteCode128Auto(const char* text, char* fontString) {
  fontString[0] = '\0';

  const Input input{text, std::strlen(text)};
  Set current = StartSet(input);
  const uint8_t start = StartByteOf(current);
  Data data{fontString + 1};

  // One input position at a time: a digit pair in set C, else the step of
  // the byte in the current set, each after the change of set it needs.
  for (size_t at = 0; at < input.length && !data.Overflowed();) {
    if (current == Set::kB) {
      // A run appends one byte per position: it stops at the first byte
      // past the limit at the latest.
      const size_t end = std::min(input.length, at + kCode128MaxData + 1 - data.length);
      while (at < end && kSetBRun[input.CodeAt(at)] != 0) data.Append(kSetBRun[input.CodeAt(at++)]);
      if (at == input.length || data.Overflowed()) break;
    }
    const uint8_t code = input.CodeAt(at);
    if (PairAt(input, at, current)) {
      SwitchTo(Set::kC, current, data);
      const int32_t pair = (code - '0') * 10 + (input.CodeAt(at + 1) - '0');
      data.Append(Code128FontByte(pair));
      at += 2;
      continue;
    }
    const Step step = kSteps[static_cast<size_t>(current)][code];
    SwitchTo(step.set, current, data);
    if (step.appended != 0) data.Append(step.appended);
    ++at;
  }
  if (data.Overflowed()) return fontString;

  // The check character counts the start character's value at weight 1.
  const uint8_t check = Code128CheckFontByte(StartValueOf(start) + data.weightedSum);
  Code128FrameInPlace(fontString, start, data.length, check);
  return fontString;
}

}  // namespace barfont
