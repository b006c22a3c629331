#include "encoders/imb/imb.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "encoders/imb/imb_tables.h"
#include "text/ascii.h"

namespace barfont {
namespace {

// The binary value of a code is 102 bits.
__extension__ typedef unsigned __int128 Value;

constexpr size_t kCodewords = 10;
constexpr size_t kValueBytes = 13;

// The routing code's value: 0 without one; otherwise 1 more than the
// largest value of the shorter codes, so that each length has its own range.
constexpr uint64_t kAfterFive = 100000 + 1;
constexpr uint64_t kAfterNine = 1000000000ull + kAfterFive;
constexpr uint64_t kAfterEleven = 100000000000ull + kAfterNine;

// The 11-bit frame check sequence (generator 0xF35) over the 102 bits of
// `value`, most significant first: the top 6 bits one by one, then 12 bytes
// through a table of what each byte does to the register.
constexpr unsigned kGenerator = 0x0F35;

constexpr unsigned StepBits(unsigned fcs, unsigned bits, int count) {
  for (int bit = count - 1; bit >= 0; --bit) {
    const bool feedback = ((fcs >> 10) ^ (bits >> bit)) & 1u;
    fcs = ((fcs << 1) ^ (feedback ? kGenerator : 0u)) & 0x07FFu;
  }
  return fcs;
}

// The register after a byte is its low 3 bits moved up, with the table's
// entry for the byte xored with its top 8 bits.
constexpr std::array<uint16_t, 256> kByteTable = [] {
  std::array<uint16_t, 256> table{};
  for (unsigned top = 0; top < 256; ++top) table[top] = static_cast<uint16_t>(StepBits(top << 3, 0, 8));
  return table;
}();
static_assert(kByteTable[0] == 0);

constexpr unsigned FrameCheckSequenceBitwise(Value value) {
  unsigned fcs = 0x07FF;
  for (int bit = 101; bit >= 0; --bit) fcs = StepBits(fcs, static_cast<unsigned>(value >> bit) & 1u, 1);
  return fcs;
}

constexpr unsigned FrameCheckSequence(Value value) {
  unsigned fcs = StepBits(0x07FF, static_cast<unsigned>(value >> 96) & 0x3Fu, 6);
  for (int shift = 88; shift >= 0; shift -= 8) {
    const unsigned byte = static_cast<unsigned>(value >> shift) & 0xFFu;
    fcs = ((fcs << 8) & 0x07FFu) ^ kByteTable[((fcs >> 3) ^ byte) & 0xFFu];
  }
  return fcs;
}
static_assert(FrameCheckSequence(Value{0x123456789ABCDEFull} << 38) ==
              FrameCheckSequenceBitwise(Value{0x123456789ABCDEFull} << 38));
static_assert(FrameCheckSequence(~Value{0} >> 26) == FrameCheckSequenceBitwise(~Value{0} >> 26));

int Digit(char c) { return c - '0'; }

// The routing code and the first two tracking digits make the high part,
// the other 18 digits (below 10^18) the low one.
Value ValueOf(std::string_view digits) {
  const std::string_view routing = digits.substr(kImbTrackingDigits);
  uint64_t zip = 0;
  for (const char c : routing) zip = zip * 10 + static_cast<uint64_t>(Digit(c));
  if (routing.size() == 5) zip += 1;
  else if (routing.size() == 9) zip += kAfterFive;
  else if (routing.size() == 11) zip += kAfterNine;
  const uint64_t high = (zip * 10 + static_cast<uint64_t>(Digit(digits[0]))) * 5 +
                        static_cast<uint64_t>(Digit(digits[1]));
  uint64_t low = 0;
  for (size_t i = 2; i < kImbTrackingDigits; ++i) low = low * 10 + static_cast<uint64_t>(Digit(digits[i]));
  return Value{high} * 1000000000000000000ull + low;
}

// `value` as four 32-bit words, most significant first, divided in place by
// a constant so that each step is a multiplication: the remainder.
template <uint32_t kDivisor>
uint32_t DivideWords(std::array<uint32_t, 4>& words) {
  uint64_t remainder = 0;
  for (uint32_t& word : words) {
    const uint64_t current = remainder << 32 | word;
    word = static_cast<uint32_t>(current / kDivisor);
    remainder = current % kDivisor;
  }
  return static_cast<uint32_t>(remainder);
}

bool Plausible(std::string_view digits) {
  const size_t routing =
      digits.size() - (digits.size() >= kImbTrackingDigits ? kImbTrackingDigits : 0);
  if (digits.size() < kImbTrackingDigits ||
      (routing != 0 && routing != 5 && routing != 9 && routing != 11))
    return false;
  for (const char c : digits)
    if (!IsDigit(c)) return false;
  return digits[1] <= '4';
}

char refusal[96] = "";

const char* Refuse(char* fontString, const char* format, size_t number = 0) {
  std::snprintf(refusal, sizeof refusal, format, number);
  fontString[0] = '\0';
  return fontString;
}

// Which bit of which of the ten characters each descender (0 to 64) and
// ascender (65 to 129) shows.
struct Source {
  uint8_t character, bit;
};
constexpr std::array<Source, 130> kSources = [] {
  std::array<Source, 130> sources{};
  for (size_t bit = 0; bit < sources.size(); ++bit)
    sources[imb_tables::kBarOfBit[bit] - 1u] = {static_cast<uint8_t>(bit / 13),
                                                static_cast<uint8_t>(bit % 13)};
  return sources;
}();

constexpr std::array<imb_tables::Codeword, 8192> kCodewordOf = imb_tables::MakeCodewords();

}  // namespace

namespace {

// ImbBars of digits known to be plausible.
void DrawBars(std::string_view digits, char* bars) {
  Value value = ValueOf(digits);
  const unsigned fcs = FrameCheckSequence(value);

  std::array<uint32_t, 4> words = {
      static_cast<uint32_t>(value >> 96), static_cast<uint32_t>(value >> 64),
      static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value)};
  std::array<unsigned, kCodewords> codewords{};
  codewords[9] = DivideWords<636>(words);
  for (size_t i = 8; i >= 1; --i) codewords[i] = DivideWords<1365>(words);
  codewords[0] = words[3];  // below 659
  codewords[9] *= 2;
  if (fcs & 0x400u) codewords[0] += 659;

  std::array<unsigned, kCodewords> characters{};
  for (size_t i = 0; i < kCodewords; ++i) {
    const unsigned character =
        codewords[i] < imb_tables::kFiveOf13Count
            ? imb_tables::kFiveOf13[codewords[i]]
            : imb_tables::kTwoOf13[codewords[i] - imb_tables::kFiveOf13Count];
    characters[i] = fcs & (1u << i) ? character ^ 0x1FFFu : character;
  }
  constexpr char kStates[4] = {kImbTracker, kImbDescender, kImbAscender, kImbFull};
  for (size_t bar = 0; bar < kImbBars; ++bar) {
    const Source descender = kSources[bar], ascender = kSources[bar + kImbBars];
    bars[bar] = kStates[((characters[descender.character] >> descender.bit) & 1u) |
                        ((characters[ascender.character] >> ascender.bit) & 1u) << 1];
  }
}

}  // namespace

bool ImbBars(std::string_view digits, char* bars) {
  if (!Plausible(digits)) return false;
  DrawBars(digits, bars);
  return true;
}

size_t ImbDigits(std::string_view bars, char* digits) {
  if (bars.size() != kImbBars) return 0;
  std::array<bool, 130> bits{};
  for (size_t bar = 0; bar < kImbBars; ++bar) {
    const char state = bars[bar];
    if (state != kImbFull && state != kImbAscender && state != kImbDescender &&
        state != kImbTracker)
      return 0;
    bits[bar] = state == kImbFull || state == kImbDescender;
    bits[bar + kImbBars] = state == kImbFull || state == kImbAscender;
  }
  std::array<unsigned, kCodewords> codewords{};
  unsigned fcs = 0;
  for (size_t i = 0; i < kCodewords; ++i) {
    unsigned character = 0;
    for (size_t j = 0; j < 13; ++j)
      character |= static_cast<unsigned>(bits[imb_tables::kBarOfBit[13 * i + j] - 1u]) << j;
    const imb_tables::Codeword codeword = kCodewordOf[character];
    if (codeword.value == imb_tables::Codeword::kNone) return 0;
    codewords[i] = codeword.value;
    fcs |= static_cast<unsigned>(codeword.inverted) << i;
  }
  if (codewords[0] >= 659) {
    codewords[0] -= 659;
    fcs |= 0x400u;
  }
  if (codewords[9] % 2 != 0 || codewords[0] >= 659) return 0;
  codewords[9] /= 2;
  if (codewords[9] >= 636) return 0;
  for (size_t i = 1; i <= 8; ++i)
    if (codewords[i] >= 1365) return 0;

  Value value = codewords[0];
  for (size_t i = 1; i <= 8; ++i) value = value * 1365 + codewords[i];
  value = value * 636 + codewords[9];
  if (FrameCheckSequence(value) != fcs) return 0;

  char tracking[kImbTrackingDigits];
  for (size_t i = kImbTrackingDigits; i-- > 2;) {
    tracking[i] = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  }
  tracking[1] = static_cast<char>('0' + static_cast<int>(value % 5));
  value /= 5;
  tracking[0] = static_cast<char>('0' + static_cast<int>(value % 10));
  value /= 10;
  size_t routing = 0;
  uint64_t zip = 0;
  if (value >= kAfterEleven) return 0;
  const uint64_t left = static_cast<uint64_t>(value);
  if (left >= kAfterNine) routing = 11, zip = left - kAfterNine;
  else if (left >= kAfterFive) routing = 9, zip = left - kAfterFive;
  else if (left >= 1) routing = 5, zip = left - 1;
  for (size_t i = 0; i < kImbTrackingDigits; ++i) digits[i] = tracking[i];
  for (size_t i = routing; i-- > 0;) {
    digits[kImbTrackingDigits + i] = static_cast<char>('0' + static_cast<int>(zip % 10));
    zip /= 10;
  }
  return kImbTrackingDigits + routing;
}

const char* WriteImb(const char* input, char* fontString) {
  // Tracking digits, then after spaces the routing digits with "-" between
  // them; the count of each part is checked before anything is stored past
  // its room.
  char digits[kImbMaxDigits];
  size_t tracking = 0, routing = 0;
  bool inRouting = false, spaced = false;
  for (const char* at = input; *at != '\0'; ++at) {
    const char c = *at;
    if (c == ' ') {
      spaced = tracking > 0;
      continue;
    }
    if (spaced && !inRouting) inRouting = true;
    if (inRouting && c == '-' && routing > 0) continue;
    if (!IsDigit(c)) {
      const unsigned byte = static_cast<unsigned char>(c);
      if (byte >= 0x21 && byte < 0x7F) {
        std::snprintf(refusal, sizeof refusal, "'%c' is not a digit", c);
        fontString[0] = '\0';
        return fontString;
      }
      return Refuse(fontString, "byte %zu is not a digit", byte);
    }
    if (inRouting) {
      if (routing == 11) return Refuse(fontString, "the routing code has more than 11 digits");
      digits[kImbTrackingDigits + routing++] = c;
    } else {
      if (tracking == kImbTrackingDigits)
        return Refuse(
            fontString,
            "the tracking code has more than 20 digits (a space goes before the routing code)");
      digits[tracking++] = c;
    }
  }
  if (tracking != kImbTrackingDigits)
    return Refuse(fontString, "the tracking code has %zu digits, not 20", tracking);
  if (routing != 0 && routing != 5 && routing != 9 && routing != 11)
    return Refuse(fontString, "the routing code has %zu digits, not 5, 9 or 11", routing);
  if (digits[1] > '4')
    return Refuse(fontString, "the second digit of the barcode ID is %zu, not 0 to 4",
                  static_cast<size_t>(Digit(digits[1])));

  fontString[0] = ' ';
  DrawBars({digits, kImbTrackingDigits + routing}, fontString + 1);
  fontString[1 + kImbBars] = ' ';
  fontString[2 + kImbBars] = '\0';
  refusal[0] = '\0';
  return fontString;
}

const char* ImbRefusal() { return refusal; }

}  // namespace barfont
