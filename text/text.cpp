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

bool InRing(const char* text) {
  const auto address = reinterpret_cast<uintptr_t>(text);
  const auto first = reinterpret_cast<uintptr_t>(&g_ring[0][0]);
  return address >= first && address < first + sizeof(g_ring);
}

// Slot takings in a row, on a copy of the ring position that is stored back
// once: the same slots and the same texts as TakeSlot and its kin.
class Takings {
 public:
  Takings() : position_(g_ringPosition) {}
  ~Takings() { g_ringPosition = position_; }
  Takings(const Takings&) = delete;
  Takings& operator=(const Takings&) = delete;

  void Unwritten() { Take(); }
  void Character(char c) {
    char* slot = Take();
    slot[0] = c;
    slot[1] = '\0';
  }
  // As TakeSlotsForSpaces.
  void Spaces(size_t count) {
    if (count > kSlots) {
      position_ = static_cast<int32_t>((static_cast<size_t>(position_) + count - kSlots) % kSlots);
      count = kSlots;
    }
    for (size_t i = 0; i < count; ++i) Character(' ');
  }
  // A result of `count` characters of `text`, which must not lie in the ring.
  void Result(const char* text, size_t count) {
    char* slot = Take();
    CopyText(slot, text, count);
    slot[count] = '\0';
  }

 private:
  static constexpr size_t kSlots = kTextRingSlots;
  static_assert((kSlots & (kSlots - 1)) == 0, "the position wraps by a mask");

  char* Take() {
    position_ = (position_ + 1) & static_cast<int32_t>(kSlots - 1);
    return g_ring[position_];
  }

  int32_t position_;
};

size_t TrailingSpaceStop(const char* text, size_t length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

// The slot takings of TextTrimLeft on a text with `spaces` leading spaces
// whose rest is `rest`, `restLength` characters.
[[gnu::always_inline]] inline void TakeTrimLeftSlots(Takings& takings, size_t spaces,
                                                     const char* rest, size_t restLength) {
  takings.Unwritten();
  takings.Spaces(spaces);
  takings.Character(restLength > 0 ? rest[0] : '\0');
  takings.Result(rest, restLength);
}

// The slot takings of TextTrimRight on a text of `length` characters whose
// last non-space ends at `stop`, given its first `kept` characters.
[[gnu::always_inline]] inline void TakeTrimRightSlots(Takings& takings, const char* text,
                                                      size_t length, size_t stop, size_t kept) {
  takings.Unwritten();
  takings.Spaces(length - stop);
  if (stop > 0) takings.Character(text[stop - 1]);
  takings.Result(text, kept);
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

size_t TextTrimInto(char (&kept)[kTextSlotBytes], const char* text, TrimOrder order) {
  const bool leftFirst = order == TrimOrder::kLeftThenRight;
  const char* trimmed;
  size_t length;
  if (InRing(text)) {  // the slot takings could overwrite the text itself
    trimmed = leftFirst ? TextTrimRight(TextTrimLeft(text)) : TextTrimLeft(TextTrimRight(text));
    length = std::strlen(trimmed);
  } else if (leftFirst) {
    Takings takings;
    size_t spaces = 0;
    while (text[spaces] == ' ') ++spaces;
    trimmed = text + spaces;
    const size_t leftLength = strnlen(trimmed, kTextMaxLength);
    TakeTrimLeftSlots(takings, spaces, trimmed, leftLength);
    length = TrailingSpaceStop(trimmed, leftLength);
    TakeTrimRightSlots(takings, trimmed, leftLength, length, length);
  } else {
    Takings takings;
    const size_t fullLength = std::strlen(text);
    const size_t stop = TrailingSpaceStop(text, fullLength);
    const size_t rightLength = std::min<size_t>(stop, kTextMaxLength);
    TakeTrimRightSlots(takings, text, fullLength, stop, rightLength);
    size_t spaces = 0;
    while (spaces < rightLength && text[spaces] == ' ') ++spaces;
    trimmed = text + spaces;
    length = rightLength - spaces;
    TakeTrimLeftSlots(takings, spaces, trimmed, length);
  }
  CopyText(kept, trimmed, length);
  kept[length] = '\0';
  return length;
}

int32_t TextRingPosition() { return g_ringPosition; }

const char* TextRingSlot(int32_t slot) { return g_ring[slot]; }

}  // namespace barfont
