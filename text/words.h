// Text read eight bytes at a time: the byte tests of the scans that take a
// word of text per step. A mask marks a byte by its top bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace barfont::words {

inline constexpr uint64_t kEveryByte = 0x0101010101010101;
inline constexpr uint64_t kTopBits = 0x80 * kEveryByte;

// The eight bytes at `text` as one word, the first lowest on a little-endian
// machine.
inline uint64_t WordAt(const char* text) {
  uint64_t word;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// 0x80 in each byte of `word` from `low` to `high` (both below 0x80), 0 in
// the others. The top bits are taken off first, so that no sum carries into
// the next byte.
constexpr uint64_t InRange(uint64_t word, uint8_t low, uint8_t high) {
  const uint64_t low7 = word & ~kTopBits;
  const uint64_t atLeastLow = low7 + (0x80 - low) * kEveryByte;
  const uint64_t aboveHigh = low7 + (0x7F - high) * kEveryByte;
  return atLeastLow & ~aboveHigh & ~word & kTopBits;
}
static_assert(InRange(0x2F303900B93A2D20, '0', '9') == 0x0080800000000000);
static_assert(InRange(0xFF7F002D2C2E2DAD, '-', '-') == 0x0000008000008000);

// How many bytes of a mask are marked.
constexpr size_t Marked(uint64_t mask) { return ((mask >> 7) * kEveryByte) >> 56; }
static_assert(Marked(kTopBits) == 8 && Marked(0x0080000000800080) == 3);

// The index of the last byte marked in a mask that is not 0.
constexpr int LastMarked(uint64_t mask) { return (63 - __builtin_clzll(mask)) / 8; }

// The 1 to 7 bytes at `text`, the first lowest, 0 above them, without
// reading past them: the last eight bytes of the text moved down when the
// text (`length` bytes, the tail at its end) holds eight or, in a shorter
// text, two four-byte reads that overlap, or single bytes.
inline uint64_t TailAt(const char* text, size_t tail, size_t length) {
  if (length >= 8) return WordAt(text + tail - 8) >> (8 * (8 - tail));
  const auto half = [](const char* at) {
    uint32_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return uint64_t{bytes};
  };
  if (tail >= 4) return half(text) | half(text + tail - 4) << (8 * (tail - 4));
  uint64_t word = 0;
  for (size_t k = 0; k < tail; ++k) word |= uint64_t{static_cast<uint8_t>(text[k])} << (8 * k);
  return word;
}

}  // namespace barfont::words
