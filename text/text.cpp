#include "text/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/work_string.h"

namespace barfont {
namespace {

char g_ring[kTextRingSlots][kTextSlotBytes];
int32_t g_ringPosition = 0;

char* TakeSlot() {
  ++g_ringPosition;
  if (g_ringPosition == kTextRingSlots) g_ringPosition = 0;
  return g_ring[g_ringPosition];
}

// What TextMid(text, position, 1) leaves in its slot: the one character at
// that position, or the empty text (c == 0) past the end. Costs O(1), so a
// scan over n positions stays linear.
void TakeSlotForCharacter(char c) {
  char* slot = TakeSlot();
  slot[0] = c;
  slot[1] = '\0';
}

// Every taking writes the same single space, so of a long scan only the last
// 64 takings leave anything behind; the earlier ones only move the position.
void TakeSlotsForSpaces(size_t count) {
  constexpr size_t kSlots = kTextRingSlots;
  if (count > kSlots) {
    const size_t skipped = count - kSlots;
    g_ringPosition = static_cast<int32_t>((static_cast<size_t>(g_ringPosition) + skipped) % kSlots);
    count = kSlots;
  }
  for (size_t i = 0; i < count; ++i) TakeSlotForCharacter(' ');
}

// The trims read their argument in full before they take any slot. The
// argument may itself be a ring result, and a long scan would otherwise come
// round to its slot and overwrite it halfway through the call.
struct Kept {
  char text[kTextSlotBytes];
};

const char* Publish(const Kept& kept) {
  char* slot = TakeSlot();
  std::memcpy(slot, kept.text, std::strlen(kept.text) + 1);
  return slot;
}

}  // namespace

const char* TextMid(const char* text, int32_t start, int32_t length) {
  char* slot = TakeSlot();
  if (start < 1 || length <= 0) {
    slot[0] = '\0';
    return slot;
  }
  const size_t skip = static_cast<size_t>(start) - 1;
  const size_t wanted = std::min<size_t>(static_cast<size_t>(length), kTextMaxLength);
  const size_t present = strnlen(text, skip + wanted);
  const size_t count = present > skip ? present - skip : 0;
  // memmove: `text` may be an expired result in this very slot.
  std::memmove(slot, text + skip, count);
  slot[count] = '\0';
  return slot;
}

const char* TextTrimLeft(const char* text) {
  size_t spaces = 0;
  while (text[spaces] == ' ') ++spaces;
  Kept kept;
  const size_t count = strnlen(text + spaces, kTextMaxLength);
  std::memcpy(kept.text, text + spaces, count);
  kept.text[count] = '\0';

  TakeSlot();  // taken and left unwritten
  TakeSlotsForSpaces(spaces);
  TakeSlotForCharacter(kept.text[0]);  // the stop position, maybe past the end
  return Publish(kept);
}

const char* TextTrimRight(const char* text) {
  const size_t length = std::strlen(text);
  size_t stop = length;
  while (stop > 0 && text[stop - 1] == ' ') --stop;
  Kept kept;
  const size_t count = std::min<size_t>(stop, kTextMaxLength);
  std::memcpy(kept.text, text, count);
  kept.text[count] = '\0';
  const char last = stop > 0 ? text[stop - 1] : '\0';

  TakeSlot();  // taken and left unwritten
  TakeSlotsForSpaces(length - stop);
  if (stop > 0) TakeSlotForCharacter(last);  // position 0 is never read
  return Publish(kept);
}

int32_t TextCharCode(const char* text) {
  return static_cast<unsigned char>(text[0]);
}

int32_t TextIsDigits(const char* text) {
  static char walked[kTextSlotBytes];
  const char* trimmed = TextTrimRight(TextTrimLeft(text));
  const size_t length = std::strlen(trimmed);
  std::memcpy(walked, trimmed, length + 1);
  if (length == 0) return 0;

  int32_t result = 1;
  for (size_t i = 0; i < length; ++i) {  // every position is examined
    TakeSlotForCharacter(walked[i]);
    if (walked[i] < '0' || walked[i] > '9') result = 0;
  }
  return result;
}

int32_t TextRingPosition() { return g_ringPosition; }

const char* TextRingSlot(int32_t slot) { return g_ring[slot]; }

}  // namespace barfont
