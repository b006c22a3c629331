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
// `value`, most significant first.
unsigned FrameCheckSequence(Value value) {
  constexpr unsigned kGenerator = 0x0F35;
  unsigned fcs = 0x07FF;
  for (int bit = 101; bit >= 0; --bit) {
    const unsigned next = static_cast<unsigned>(value >> bit) & 1u;
    const bool feedback = ((fcs >> 10) ^ next) & 1u;
    fcs = ((fcs << 1) ^ (feedback ? kGenerator : 0u)) & 0x07FFu;
  }
  return fcs;
}

int Digit(char c) { return c - '0'; }

Value ValueOf(std::string_view digits) {
  const std::string_view routing = digits.substr(kImbTrackingDigits);
  uint64_t zip = 0;
  for (const char c : routing) zip = zip * 10 + static_cast<uint64_t>(Digit(c));
  if (routing.size() == 5) zip += 1;
  else if (routing.size() == 9) zip += kAfterFive;
  else if (routing.size() == 11) zip += kAfterNine;
  Value value = zip;
  value = value * 10 + static_cast<unsigned>(Digit(digits[0]));
  value = value * 5 + static_cast<unsigned>(Digit(digits[1]));
  for (size_t i = 2; i < kImbTrackingDigits; ++i)
    value = value * 10 + static_cast<unsigned>(Digit(digits[i]));
  return value;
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

constexpr std::array<imb_tables::Codeword, 8192> kCodewordOf = imb_tables::MakeCodewords();

}  // namespace

bool ImbBars(std::string_view digits, char* bars) {
  if (!Plausible(digits)) return false;
  Value value = ValueOf(digits);
  const unsigned fcs = FrameCheckSequence(value);

  std::array<unsigned, kCodewords> codewords{};
  codewords[9] = static_cast<unsigned>(value % 636);
  value /= 636;
  for (size_t i = 8; i >= 1; --i) {
    codewords[i] = static_cast<unsigned>(value % 1365);
    value /= 1365;
  }
  codewords[0] = static_cast<unsigned>(value);  // below 659
  codewords[9] *= 2;
  if (fcs & 0x400u) codewords[0] += 659;

  std::array<bool, 130> bits{};
  for (size_t i = 0; i < kCodewords; ++i) {
    unsigned character = codewords[i] < imb_tables::kFiveOf13Count
                             ? imb_tables::kFiveOf13[codewords[i]]
                             : imb_tables::kTwoOf13[codewords[i] - imb_tables::kFiveOf13Count];
    if (fcs & (1u << i)) character ^= 0x1FFFu;
    for (size_t j = 0; j < 13; ++j)
      bits[imb_tables::kBarOfBit[13 * i + j] - 1u] = (character >> j) & 1u;
  }
  for (size_t bar = 0; bar < kImbBars; ++bar) {
    const bool descender = bits[bar], ascender = bits[bar + kImbBars];
    bars[bar] =
        descender ? (ascender ? kImbFull : kImbDescender) : (ascender ? kImbAscender : kImbTracker);
  }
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
  ImbBars({digits, kImbTrackingDigits + routing}, fontString + 1);
  fontString[1 + kImbBars] = ' ';
  fontString[2 + kImbBars] = '\0';
  refusal[0] = '\0';
  return fontString;
}

const char* ImbRefusal() { return refusal; }

}  // namespace barfont
