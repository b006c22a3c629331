#include "glyphs/reading.h"

#include <array>
#include <cstring>

#include "encoders/code128/code128_rules.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/upce_rules.h"
#include "encoders/imb/imb.h"
#include "glyphs/families.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

// A FontString's bytes, each seen as the entry of its glyph.
class Glyphs {
 public:
  Glyphs() = default;
  Glyphs(const SymbolTable& table, const uint8_t* bytes, size_t size)
      : table_(&table), bytes_(bytes), size_(size) {}

  struct Iterator {
    const SymbolTable* table;
    const uint8_t* at;
    const SymbolEntry& operator*() const { return (*table)[*at]; }
    Iterator& operator++() { return ++at, *this; }
    bool operator!=(const Iterator& other) const { return at != other.at; }
  };
  Iterator begin() const { return {table_, bytes_}; }
  Iterator end() const { return {table_, bytes_ + size_}; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const SymbolEntry& operator[](size_t i) const { return (*table_)[bytes_[i]]; }
  const SymbolEntry& front() const { return (*this)[0]; }
  const SymbolEntry& back() const { return (*this)[size_ - 1]; }
  Glyphs subspan(size_t offset, size_t count) const { return {*table_, bytes_ + offset, count}; }
  const SymbolTable& table() const { return *table_; }
  const uint8_t* bytes() const { return bytes_; }

 private:
  const SymbolTable* table_ = nullptr;
  const uint8_t* bytes_ = nullptr;
  size_t size_ = 0;
};

// A glyph gives at most two characters (a Code 128 set C pair); an EAN/UPC
// reading also gets its leading digit and the space before an add-on. So
// only a FontString longer than a cell holds can fill the reading, and the
// writer refuses what would not fit.
static_assert(kMaxReading >= 2 * 256);

struct Writer {
  char* start;
  char* end;
  char* at = start;
  size_t mainLength = 0;
  ReadProblem problem = ReadProblem::kNone;

  void Put(char c) {
    if (at == end) return NotWhole();
    *at++ = c;
  }
  void Digit(int value) { Put(static_cast<char>('0' + value)); }
  void NotWhole() { problem = ReadProblem::kNotWhole; }
  size_t Length() const { return static_cast<size_t>(at - start); }
};

bool Is(const SymbolEntry& entry, Role role) { return entry.role == role; }
bool Opens(const SymbolEntry& entry) {
  return Is(entry, Role::kStart) || Is(entry, Role::kStartStop);
}
bool Closes(const SymbolEntry& entry) {
  return Is(entry, Role::kStop) || Is(entry, Role::kStartStop);
}

// Start, data characters, stop: the data characters, or an empty span and
// the symbol marked not whole.
Glyphs DataBetweenStartAndStop(Glyphs symbol, Writer& out) {
  if (symbol.size() < 2 || !Opens(symbol.front()) || !Closes(symbol.back())) {
    out.NotWhole();
    return {};
  }
  Glyphs data = symbol.subspan(1, symbol.size() - 2);
  for (const SymbolEntry& entry : data)
    if (!Is(entry, Role::kData)) {
      out.NotWhole();
      return {};
    }
  return data;
}

void ReadCharacters(Glyphs symbol, Writer& out, bool withStartAndStop) {
  const Glyphs data = DataBetweenStartAndStop(symbol, out);
  if (out.problem != ReadProblem::kNone) return;
  if (withStartAndStop) out.Put(static_cast<char>(symbol.front().value));
  for (const SymbolEntry& entry : data) out.Put(static_cast<char>(entry.value));
  if (withStartAndStop) out.Put(static_cast<char>(symbol.back().value));
}

void ReadDigits(Glyphs symbol, Writer& out) {
  for (const SymbolEntry& entry : DataBetweenStartAndStop(symbol, out)) out.Digit(entry.value);
}

void ReadPairs(Glyphs symbol, Writer& out) {
  for (const SymbolEntry& entry : DataBetweenStartAndStop(symbol, out)) {
    out.Digit(entry.value / 10);
    out.Digit(entry.value % 10);
  }
}

// Code 128 (ISO/IEC 15417): the data symbols before the check character, in
// the set the start chose, with the code and shift characters; FNC1 first is
// the GS1 mark, which scanners leave out of the text, and elsewhere the GS
// character; FNC4 adds 128 to the next character.
void ReadCode128(Glyphs symbol, Writer& out) {
  const Glyphs data = DataBetweenStartAndStop(symbol, out);
  if (data.empty()) {
    out.NotWhole();  // not even a check character
    return;
  }
  enum Set { kA, kB, kC };
  constexpr int kShift = Code128ValueOf(kCode128Shift), kCodeC = Code128ValueOf(kCode128CodeC);
  constexpr int kCodeB = Code128ValueOf(kCode128CodeB), kCodeA = Code128ValueOf(kCode128CodeA);
  constexpr int kFnc1 = Code128ValueOf(kCode128Fnc1), kStartA = StartValueOf(kCode128StartA);
  // In sets A and B, FNC4 has the value that is the code character of the set itself.
  constexpr int kFnc4A = kCodeA, kFnc4B = kCodeB;
  constexpr int kGroupSeparator = 29;
  Set set = static_cast<Set>(symbol.front().value - kStartA);
  bool shifted = false, extended = false;
  for (size_t i = 0; i + 1 < data.size(); ++i) {
    const int value = data[i].value;
    const Set now = shifted ? (set == kA ? kB : kA) : set;
    shifted = false;
    if (value == kFnc1) {
      if (i > 0) out.Put(kGroupSeparator);
      continue;
    }
    if (now == kC) {
      if (value < kCodeB) {
        out.Digit(value / 10);
        out.Digit(value % 10);
      } else {
        set = value == kCodeB ? kB : kA;
      }
      continue;
    }
    const bool fnc4 = (now == kA && value == kFnc4A) || (now == kB && value == kFnc4B);
    if (value == kShift) shifted = true;
    else if (value == kCodeC) set = kC;
    else if (now == kA && value == kCodeB) set = kB;
    else if (now == kB && value == kCodeA) set = kA;
    else if (fnc4) extended = true;
    else if (value < 96) {
      const int code = now == kA && value >= 64 ? value - 64 : value + 32;
      out.Put(static_cast<char>(code + (extended ? 128 : 0)));
      extended = false;
    }
    // FNC2 and FNC3 (96, 97) tell the scanner what to do; they carry no text.
  }
}

// The EAN-13 leading digit by the number sets of the left half, set B as a
// 1 bit from the left: the encoders' parity table read backwards.
constexpr std::array<int8_t, 64> MakeLeadingDigits() {
  std::array<int8_t, 64> leading{};
  leading.fill(-1);
  for (int digit = 0; digit < 10; ++digit) {
    size_t mask = 0;
    for (size_t i = 0; i < 6; ++i)
      mask = mask << 1 | (ean_font_bytes::kLeadingParity[digit][i] == 'B');
    leading[mask] = static_cast<int8_t>(digit);
  }
  return leading;
}
constexpr std::array<int8_t, 64> kLeadingDigits = MakeLeadingDigits();

// The add-on after a main symbol that ends at `at`, if any: the gap, the
// add-on start, two or five digits with separators between.
void ReadEanAddOn(Glyphs symbol, size_t at, Writer& out) {
  while (at < symbol.size() && Is(symbol[at], Role::kBlank)) ++at;  // the gap before an add-on
  if (at == symbol.size()) return;
  if (!Is(symbol[at++], Role::kAddOnStart)) return out.NotWhole();
  out.Put(' ');
  size_t count = 0;
  for (bool digit = true; at < symbol.size(); ++at, digit = !digit) {
    if (!Is(symbol[at], digit ? Role::kData : Role::kAddOnSeparator)) return out.NotWhole();
    if (digit) out.Digit(symbol[at].value), ++count;
  }
  if (count != 2 && count != 5) out.NotWhole();
}

// The number system and check digit of UPC-E number sets, set B a 1 bit
// from the left, or -1: upce::SetBMask read backwards.
struct NumberSystemAndCheck {
  int8_t numberSystem = -1, check = -1;
};
constexpr std::array<NumberSystemAndCheck, 64> MakeUpceParities() {
  std::array<NumberSystemAndCheck, 64> parities{};
  for (int numberSystem = 0; numberSystem < 2; ++numberSystem)
    for (int check = 0; check < 10; ++check)
      parities[upce::SetBMask(numberSystem, check)] = {static_cast<int8_t>(numberSystem),
                                                       static_cast<int8_t>(check)};
  return parities;
}
constexpr std::array<NumberSystemAndCheck, 64> kUpceParities = MakeUpceParities();

// UPC-E: guard, six digits of sets A and B, end guard; read as scanners
// report it, 8 digits: the number system, the six, the check digit. A
// scanner checks the digit over the expanded UPC-A and rejects a symbol
// whose number sets give another.
void ReadUpce(Glyphs symbol, Writer& out) {
  const SymbolTable& table = symbol.table();
  const uint8_t* bytes = symbol.bytes();
  char digits[2 + upce::kDigits] = {};
  unsigned setB = 0, notHere = 0;
  for (size_t i = 0; i < upce::kDigits; ++i) {
    const uint8_t code = table[bytes[1 + i]].eanLeft;
    notHere |= code;
    setB = setB << 1 | (code & SymbolEntry::kSetB) >> 4;
    digits[1 + i] = static_cast<char>('0' + (code & 0xF));
  }
  const NumberSystemAndCheck parity = kUpceParities[setB];
  if ((notHere & (SymbolEntry::kNotHere | SymbolEntry::kGuardBars)) || parity.check < 0)
    return out.NotWhole();
  digits[0] = static_cast<char>('0' + parity.numberSystem);
  // The check digit of the UPC-A that the six stand for (GS1 General
  // Specifications 7.9.1).
  if (upce::CheckDigit(digits[0], digits + 1) != parity.check) return out.NotWhole();
  digits[1 + upce::kDigits] = static_cast<char>('0' + parity.check);
  static_assert(kMaxReading >= sizeof digits);
  std::memcpy(out.at, digits, sizeof digits);
  out.at += sizeof digits;
  out.mainLength = out.Length();
  ReadEanAddOn(symbol, 2 + upce::kDigits, out);
}

// EAN-13, UPC-A and EAN-8 (ISO/IEC 15420): guard, left digits, centre guard,
// right digits, guard; then a two- or five-digit add-on. The number sets of
// the left half carry the EAN-13 leading digit; a UPC-A is the EAN-13 led by
// 0, its first digit drawn with guard-long bars, read as 12 digits.
void ReadEanUpc(Glyphs symbol, Writer& out) {
  const SymbolTable& table = symbol.table();
  const uint8_t* bytes = symbol.bytes();
  const size_t size = symbol.size();
  // Guard, six digits, centre guard, six digits, guard (EAN-8: four and four).
  const auto centreAt = [&](size_t at) {
    return size > at && table[bytes[at]].role == Role::kCentreGuard;
  };
  const size_t half = centreAt(7) ? 6 : centreAt(5) ? 4 : 0;
  const size_t mainEnd = 2 * half + 3;
  if (half == 0 && size >= 2 + upce::kDigits && table[bytes[0]].role == Role::kStartStop &&
      table[bytes[1 + upce::kDigits]].role == Role::kStop)
    return ReadUpce(symbol, out);
  if (half == 0 || size < mainEnd || table[bytes[0]].role != Role::kStartStop ||
      table[bytes[mainEnd - 1]].role != Role::kStartStop)
    return out.NotWhole();
  const bool ean13 = half == 6 && (table[bytes[1]].eanLeft & SymbolEntry::kGuardBars) == 0;
  // The digits go into a buffer of the function's own, then into the
  // reading in one copy of a fixed size: a store through the reading's
  // pointer would make the compiler load everything again after each digit.
  // An EAN-13's leading digit goes first, once the left half tells it.
  char digits[12] = {};
  unsigned setB = 0, notHere = 0;
  for (size_t i = 0; i < half; ++i) {
    const uint8_t code = table[bytes[1 + i]].eanLeft;
    notHere |= code;
    setB = setB << 1 | (code & SymbolEntry::kSetB) >> 4;
    digits[i] = static_cast<char>('0' + (code & 0xF));
  }
  for (size_t i = 0; i < half; ++i) {
    const uint8_t code = table[bytes[half + 2 + i]].eanRight;
    notHere |= code;
    digits[half + i] = static_cast<char>('0' + (code & 0xF));
  }
  const int leading = half == 6 ? kLeadingDigits[setB] : setB == 0 ? 0 : -1;
  if ((notHere & SymbolEntry::kNotHere) || leading < 0 || (!ean13 && leading != 0))
    return out.NotWhole();
  if (ean13) out.Put(static_cast<char>('0' + leading));
  // The main symbol comes first, so the empty reading has room for it.
  static_assert(kMaxReading >= 1 + sizeof digits);
  std::memcpy(out.at, digits, sizeof digits);  // a fixed size, copied inline
  out.at += 2 * half;
  out.mainLength = out.Length();

  ReadEanAddOn(symbol, mainEnd, out);
}

// The Intelligent Mail barcode: 65 bars, read back to the tracking code and
// the routing code after it, as one run of digits.
void ReadImb(Glyphs symbol, Writer& out) {
  char bars[kImbBars];
  if (symbol.size() != kImbBars) return out.NotWhole();
  for (size_t i = 0; i < kImbBars; ++i) {
    if (!Is(symbol[i], Role::kData)) return out.NotWhole();
    bars[i] = static_cast<char>(symbol[i].value);
  }
  char digits[kImbMaxDigits];
  const size_t count = ImbDigits({bars, kImbBars}, digits);
  if (count == 0) return out.NotWhole();
  for (size_t i = 0; i < count; ++i) out.Put(digits[i]);
}

}  // namespace

void Read(const Family& family, std::string_view fontString, Reading& reading) {
  reading.length = reading.mainLength = 0;
  const SymbolTable& table = *family.symbols;
  const Glyphs glyphs(table, reinterpret_cast<const uint8_t*>(fontString.data()),
                      fontString.size());
  // Quiet zones and readable digits at the ends are no part of the symbol.
  size_t first = 0, count = glyphs.size();
  while (first < count && Is(glyphs[first], Role::kBlank)) ++first;
  while (count > first && Is(glyphs[count - 1], Role::kBlank)) --count;
  const Glyphs symbol = glyphs.subspan(first, count - first);

  Writer out{reading.text, reading.text + kMaxReading};
  if (&family == &kEanUpcFamily) ReadEanUpc(symbol, out);
  else if (&family == &kCode128Family) ReadCode128(symbol, out);
  else if (&family == &kCode39Family) ReadCharacters(symbol, out, false);
  else if (&family == &kCodabarFamily) ReadCharacters(symbol, out, true);
  else if (&family == &kI2of5Family || &family == &kItf14Family || &family == &kItf14FrameFamily)
    ReadPairs(symbol, out);
  else if (&family == &kImbFamily) ReadImb(symbol, out);
  else ReadDigits(symbol, out);  // Postnet, MSI
  reading.problem = out.problem;
  if (out.problem != ReadProblem::kNone) {
    reading.length = reading.mainLength = 0;
    for (const char c : fontString)
      if (table[static_cast<uint8_t>(c)].role == SymbolEntry::kNoGlyph) {
        reading.problem = ReadProblem::kNoGlyph;
        reading.byte = static_cast<uint8_t>(c);
        break;
      }
  } else {
    reading.length = out.Length();
    reading.mainLength = &family == &kEanUpcFamily ? out.mainLength : reading.length;
  }
}

}  // namespace barfont::glyphs
