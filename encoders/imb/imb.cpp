#include "encoders/imb/imb.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "encoders/imb/imb_tables.h"
#include "text/ascii.h"

namespace barfont {
namespace {

// The tracking and routing codes make one binary value of at most 102 bits
// (USPS-B-3200).
__extension__ typedef unsigned __int128 Value;

constexpr size_t kCodewords = 10;

// The routing code's value (USPS-B-3200): 0 without one; otherwise the ZIP
// Code plus 1 more than the largest value of the shorter codes, so that each
// length has its own range.
constexpr uint64_t kAfterFive = 100000 + 1;
constexpr uint64_t kAfterNine = 1000000000ull + kAfterFive;
constexpr uint64_t kAfterEleven = 100000000000ull + kAfterNine;

// The 11-bit frame check sequence of USPS-B-3200: a CRC of generator 0xF35,
// the register starting at all ones, over the 102 bits of `value`, most
// significant first.
constexpr unsigned kGenerator = 0x0F35;

constexpr unsigned StepBits(unsigned fcs, unsigned bits, int count) {
  for (int bit = count - 1; bit >= 0; --bit) {
    const bool feedback = ((fcs >> 10) ^ (bits >> bit)) & 1u;
    fcs = ((fcs << 1) ^ (feedback ? kGenerator : 0u)) & 0x07FFu;
  }
  return fcs;
}

constexpr unsigned FrameCheckSequenceBitwise(Value value) {
  unsigned fcs = 0x07FF;
  for (int bit = 101; bit >= 0; --bit)
    fcs = StepBits(fcs, static_cast<unsigned>(value >> bit) & 1u, 1);
  return fcs;
}

// The check is linear in the register and the bits: the sequence of a value
// is that of the 102 zero bits, xored with what each of its 13 bytes adds
// alone from a register of zero. Byte 0 is the top 6 bits.
// What a single 1 bit adds, by how many bits follow it: the 1 from a
// register of zero, then that many zeros, one more at each step.
constexpr std::array<uint16_t, 102> kBitContributions = [] {
  std::array<uint16_t, 102> contributions{};
  unsigned fcs = StepBits(0, 1, 1);
  for (size_t after = 0; after < contributions.size(); ++after) {
    contributions[after] = static_cast<uint16_t>(fcs);
    fcs = StepBits(fcs, 0, 1);
  }
  return contributions;
}();
constexpr size_t kCheckedBytes = 13;
constexpr int ShiftOf(size_t byte) { return 8 * (12 - static_cast<int>(byte)); }
constexpr std::array<std::array<uint16_t, 256>, kCheckedBytes> kByteTables = [] {
  std::array<std::array<uint16_t, 256>, kCheckedBytes> tables{};
  for (size_t byte = 0; byte < kCheckedBytes; ++byte)
    for (unsigned v = 0; v < (byte == 0 ? 64u : 256u); ++v)
      for (int bit = 0; bit < 8; ++bit)
        if ((v >> bit) & 1u)
          tables[byte][v] ^= kBitContributions[static_cast<size_t>(ShiftOf(byte) + bit)];
  return tables;
}();
constexpr unsigned kZeros = FrameCheckSequenceBitwise(0);

constexpr unsigned FrameCheckSequence(Value value) {
  unsigned fcs = kZeros;
  for (size_t byte = 0; byte < kCheckedBytes; ++byte)
    fcs ^= kByteTables[byte][static_cast<unsigned>(value >> ShiftOf(byte)) & 0xFFu];
  return fcs;
}
static_assert(FrameCheckSequence(Value{0x123456789ABCDEFull} << 38) ==
              FrameCheckSequenceBitwise(Value{0x123456789ABCDEFull} << 38));
static_assert(FrameCheckSequence(~Value{0} >> 26) == FrameCheckSequenceBitwise(~Value{0} >> 26));
static_assert(FrameCheckSequence(Value{1365} << 60 | 7) ==
              FrameCheckSequenceBitwise(Value{1365} << 60 | 7));

int Digit(char c) { return c - '0'; }

// The binary value of USPS-B-3200: the routing code's value, then each
// tracking digit as one more decimal place, but the second, 0 to 4, as a
// place of base 5. The routing code and the first two digits make the high
// part, the other 18 (below 10^18) the low one.
Value ValueOf(std::string_view digits) {
  const std::string_view routing(digits.data() + kImbTrackingDigits,
                                 digits.size() - kImbTrackingDigits);
  uint64_t zip = 0;
  for (const char c : routing) zip = zip * 10 + static_cast<uint64_t>(Digit(c));
  if (routing.size() == 5) zip += 1;
  else if (routing.size() == 9) zip += kAfterFive;
  else if (routing.size() == 11) zip += kAfterNine;
  const uint64_t high = (zip * 10 + static_cast<uint64_t>(Digit(digits[0]))) * 5 +
                        static_cast<uint64_t>(Digit(digits[1]));
  // The 18 digits as two numbers of nine.
  uint64_t left = 0, right = 0;
  for (size_t i = 2; i < 11; ++i) left = left * 10 + static_cast<uint64_t>(Digit(digits[i]));
  for (size_t i = 11; i < kImbTrackingDigits; ++i)
    right = right * 10 + static_cast<uint64_t>(Digit(digits[i]));
  return Value{high} * 1000000000000000000ull + (left * 1000000000ull + right);
}

// Divides the value in `words`, four 32-bit words, most significant first,
// in place by kDivisor, and gives the remainder.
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

constexpr std::array<imb_tables::Codeword, 8192> kCodewordOf = imb_tables::MakeCodewords();

// The descenders and ascenders of the 65 bars as one map of 130 bits,
// descenders at 0 to 64 and ascenders at 65 to 129. Two tables for each of
// the ten characters place its 13 bits: one by its low 7 bits, one by its
// high 6.
struct BarMap {
  uint64_t words[3];
};
constexpr int kLowBits = 7;

template <size_t N>
constexpr std::array<std::array<BarMap, N>, kCodewords> MakeBarMaps(int firstBit) {
  std::array<std::array<BarMap, N>, kCodewords> maps{};
  for (size_t character = 0; character < kCodewords; ++character)
    for (size_t value = 0; value < N; ++value)
      for (size_t bit = 0; (value >> bit) != 0; ++bit) {
        if (((value >> bit) & 1u) == 0) continue;
        const size_t at = imb_tables::kBarOfBit[13 * character + size_t(firstBit) + bit] - 1u;
        maps[character][value].words[at / 64] |= uint64_t{1} << (at % 64);
      }
  return maps;
}
constexpr auto kLowMaps = MakeBarMaps<size_t{1} << kLowBits>(0);
constexpr auto kHighMaps = MakeBarMaps<size_t{1} << (13 - kLowBits)>(kLowBits);

// Four bars' letters by their descender bits (low nibble) and ascender bits.
constexpr char kStates[4] = {kImbTracker, kImbDescender, kImbAscender, kImbFull};
constexpr std::array<std::array<char, 4>, 256> kFourBars = [] {
  std::array<std::array<char, 4>, 256> letters{};
  for (size_t v = 0; v < 256; ++v)
    for (size_t b = 0; b < 4; ++b)
      letters[v][b] = kStates[((v >> b) & 1u) | ((v >> (4 + b)) & 1u) << 1];
  return letters;
}();

}  // namespace

namespace {

// ImbBars of digits known to be plausible.
void DrawBars(std::string_view digits, char* bars) {
  Value value = ValueOf(digits);
  const unsigned fcs = FrameCheckSequence(value);

  std::array<uint32_t, 4> words = {
      static_cast<uint32_t>(value >> 96), static_cast<uint32_t>(value >> 64),
      static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value)};
  // The ten codewords A to J (USPS-B-3200): J is the value modulo 636, I to
  // B the next remainders modulo 1365, and A what is left, below 659. Three
  // long divisions, by 636 x 1365^2, 1365^3 and 1365^3 (each below 2^32),
  // give them in three groups.
  constexpr uint32_t kCube = 1365u * 1365u * 1365u;
  const uint32_t first = DivideWords<636u * 1365u * 1365u>(words);
  const uint32_t second = DivideWords<kCube>(words);
  const uint32_t third = DivideWords<kCube>(words);
  std::array<unsigned, kCodewords> codewords{};
  codewords[9] = first % 636;
  codewords[8] = first / 636 % 1365;
  codewords[7] = first / 636 / 1365;
  codewords[6] = second % 1365;
  codewords[5] = second / 1365 % 1365;
  codewords[4] = second / 1365 / 1365;
  codewords[3] = third % 1365;
  codewords[2] = third / 1365 % 1365;
  codewords[1] = third / 1365 / 1365;
  codewords[0] = words[3];
  // J is doubled, so that a reader knows the symbol's orientation; A gains
  // 659 when bit 10 of the frame check sequence is set.
  codewords[9] *= 2;
  if (fcs & 0x400u) codewords[0] += 659;

  // Each codeword's character: the 5 of 13 characters for 0 to 1286, the 2
  // of 13 for 1287 to 1364; character i is inverted where bit i of the frame
  // check sequence is set. Each of its 13 bits goes to a descender or an
  // ascender of one bar.
  BarMap map{};
  for (size_t i = 0; i < kCodewords; ++i) {
    unsigned character = codewords[i] < imb_tables::kFiveOf13Count
                             ? imb_tables::kFiveOf13[codewords[i]]
                             : imb_tables::kTwoOf13[codewords[i] - imb_tables::kFiveOf13Count];
    if (fcs & (1u << i)) character ^= 0x1FFFu;
    const BarMap& low = kLowMaps[i][character & ((1u << kLowBits) - 1)];
    const BarMap& high = kHighMaps[i][character >> kLowBits];
    for (size_t w = 0; w < 3; ++w) map.words[w] |= low.words[w] | high.words[w];
  }
  // Each bar's state from its descender and its ascender: full, ascender,
  // descender or tracker, four bars at a time and the last bar alone.
  const uint64_t descenders = map.words[0];
  const uint64_t ascenders = map.words[1] >> 1 | map.words[2] << 63;
  for (size_t bar = 0; bar + 4 <= kImbBars; bar += 4) {
    const unsigned index = (static_cast<unsigned>(descenders >> bar) & 0xFu) |
                           (static_cast<unsigned>(ascenders >> bar) & 0xFu) << 4;
    std::memcpy(bars + bar, kFourBars[index].data(), 4);
  }
  bars[kImbBars - 1] = kStates[(map.words[1] & 1u) | ((map.words[2] >> 1) & 1u) << 1];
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
  // The ten characters from the bars; an inverted one gives a 1 in the
  // frame check sequence at its place.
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
  // A's 659 is bit 10 of the frame check sequence, and J must be even.
  if (codewords[0] >= 659) {
    codewords[0] -= 659;
    fcs |= 0x400u;
  }
  if (codewords[9] % 2 != 0 || codewords[0] >= 659) return 0;
  codewords[9] /= 2;
  if (codewords[9] >= 636) return 0;
  for (size_t i = 1; i <= 8; ++i)
    if (codewords[i] >= 1365) return 0;

  // The binary value, which must give the frame check sequence read.
  Value value = codewords[0];
  for (size_t i = 1; i <= 8; ++i) value = value * 1365 + codewords[i];
  value = value * 636 + codewords[9];
  if (FrameCheckSequence(value) != fcs) return 0;

  // The tracking digits from the last, then the routing code by the range
  // its value falls in.
  // The last 18 tracking digits are the value's remainder by 10^18, and
  // what is above them fits 64 bits: one division of the 102-bit value.
  constexpr uint64_t kEighteenDigits = 1'000'000'000'000'000'000;
  uint64_t last = static_cast<uint64_t>(value % kEighteenDigits);
  uint64_t above = static_cast<uint64_t>(value / kEighteenDigits);
  char tracking[kImbTrackingDigits];
  for (size_t i = kImbTrackingDigits; i-- > 2;) {
    tracking[i] = static_cast<char>('0' + static_cast<int>(last % 10));
    last /= 10;
  }
  tracking[1] = static_cast<char>('0' + static_cast<int>(above % 5));
  above /= 5;
  tracking[0] = static_cast<char>('0' + static_cast<int>(above % 10));
  above /= 10;
  size_t routing = 0;
  uint64_t zip = 0;
  if (above >= kAfterEleven) return 0;
  const uint64_t left = above;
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

namespace {

// The FontString of 20 tracking digits and `routing` routing digits.
Encoding Draw(const char* digits, size_t routing) {
  // USPS-B-3200 2.2.2: the routing code is absent or a ZIP Code of 5, 9 or
  // 11 digits.
  if (routing != 0 && routing != 5 && routing != 9 && routing != 11)
    return Encoding(Refusal::Of("the routing code has ", routing, " digits, not 5, 9 or 11"));
  // 2.2.1: the second digit of the barcode identifier is 0 to 4.
  if (digits[1] > '4')
    return Encoding(
        Refusal::Of("the second digit of the barcode ID is ", digits[1] - '0', ", not 0 to 4"));
  // The left clear zone, the 65 bars, the right clear zone.
  Encoding result;
  result.text[0] = ' ';
  DrawBars({digits, kImbTrackingDigits + routing}, result.text + 1);
  result.text[1 + kImbBars] = ' ';
  result.text[2 + kImbBars] = '\0';
  return result;
}

}  // namespace

Encoding EncodeImb(const char* input, const char*) {
  // The tracking digits, then after spaces the routing digits with "-"
  // between them; each part's count is checked before a digit is stored past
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
    if (!IsDigit(c)) return Encoding(refusals::NotA(c, "a digit"));
    if (inRouting) {
      if (routing == 11) return Encoding(Refusal::Of("the routing code has more than 11 digits"));
      digits[kImbTrackingDigits + routing++] = c;
    } else {
      if (tracking == kImbTrackingDigits)
        return Encoding(Refusal::Of(
            "the tracking code has more than 20 digits (a space goes before the routing code)"));
      digits[tracking++] = c;
    }
  }
  if (tracking != kImbTrackingDigits)
    return Encoding(Refusal::Of("the tracking code has ", tracking, " digits, not 20"));
  return Draw(digits, routing);
}

}  // namespace barfont
