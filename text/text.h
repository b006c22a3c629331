// Text primitives: substring, trimming, character code and digit test, with
// 1-based positions. Text results live in the TextRing, a fixed ring of
// scratch slots shared by every caller: a result stays intact through the
// next 63 slot takings and is overwritten by the 64th, so use it at once.
//
// Walk rule: a text that is read position by position is first copied into a
// buffer of the walker's own. Reading such a buffer byte by byte gives the
// same characters as walking it with TextMid.
//
// Not reentrant; the library runs on one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace barfont {

inline constexpr int32_t kTextRingSlots = 64;
// A slot holds up to 256 characters and the NUL.
inline constexpr int32_t kTextSlotBytes = 257;
inline constexpr int32_t kTextMaxLength = kTextSlotBytes - 1;

// The characters of `text` from `start` on, at most `length` and at most 256
// of them; the empty text for start < 1, start beyond the text or length <= 0.
// Takes one slot.
const char* TextMid(const char* text, int32_t start, int32_t length);

// `text` from its first non-space on (at most 256 characters). Takes one
// unwritten slot, one per scanned position, and one for the result.
const char* TextTrimLeft(const char* text);

// `text` up to its last non-space (at most its first 256 characters). Takes
// one unwritten slot, one per scanned position, and one for the result.
const char* TextTrimRight(const char* text);

// Code of the first character, 0 to 255; 0 for the empty text.
int32_t TextCharCode(const char* text);

// 1 when `text`, trimmed of spaces, is not empty and holds only "0" to "9".
int32_t TextIsDigits(const char* text);

// Inspection of the ring, for tests: the slot taken last and a slot's text.
int32_t TextRingPosition();
const char* TextRingSlot(int32_t slot);

}  // namespace barfont
