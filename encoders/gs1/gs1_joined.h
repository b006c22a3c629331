// Element strings joined as GS1-128 carries them: FNC1 first, then each
// element's AI and data, and an FNC1 after each element whose AI has no
// predefined length, but the last. The reader of the bracketed form joins
// them as it reads (ReadGs1BracketedJoined), and finds the runs of digits
// the Code 128 writer plans by on the way.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "encoders/code128/code128_rules.h"
#include "encoders/code128/code128_shortest.h"
#include "text/ascii.h"
#include "text/work_string.h"

namespace barfont {

struct Gs1Joined {
  // GS1-128 carries at most 48 data characters: the AIs, their data and the
  // FNC1 separators between elements.
  static constexpr size_t kMaxDataCharacters = 48;

  // FNC1 and at most 48 data characters; joining stops before an element
  // would pass them, and `tooMany` says so.
  WorkString data;
  size_t length = 0;
  bool tooMany = false;
  std::array<Code128Run, kCode128MostRuns> runs;
  size_t runCount = 0;

  std::string_view Data() const { return {data, length}; }
};

namespace gs1_joined_detail {

// memcpy inline for the 48 bytes at most of an element's data: eight
// bytes at a time, the last eight overlapping the ones before, and no byte
// read outside the data.
inline void CopyShort(char* to, std::string_view from) {
  const size_t n = from.size();
  if (n >= 8) {
    for (size_t at = 0; at + 8 < n; at += 8) std::memcpy(to + at, from.data() + at, 8);
    std::memcpy(to + n - 8, from.data() + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from.data(), 4);
    std::memcpy(to + n - 4, from.data() + n - 4, 4);
  } else {
    for (size_t at = 0; at < n; ++at) to[at] = from[at];
  }
}

// The reader's own copy of the joining, kept in its registers: the data's
// length and the run being read, apart from the buffers they fill.
class Joining {
 public:
  explicit Joining(Gs1Joined& joined) : joined_(joined) {
    joined.data[length_++] = static_cast<char>(kCode128Fnc1);
    ++gap_;
  }

  // The AI's digits, then its data a byte at a time or as digits alone.
  void Ai(size_t digits) { digits_ += digits; }
  void Digits(size_t count) { digits_ += count; }
  void Byte(char c) {
    if (IsDigit(c)) {
      ++digits_;
      return;
    }
    EndRun();
    if (firstOther_ == kCode128NoOther) firstOther_ = gap_;
    ++gap_;
  }

  // The element once it passes: its four bytes of text from the AI on (the
  // AI's 2 to 4 digits, then ")" and data), its data, and an FNC1 after it
  // when another element follows.
  void Element(std::string_view ai, std::string_view data, bool fnc1After) {
    if (length_ + ai.size() + data.size() > 1 + Gs1Joined::kMaxDataCharacters) tooMany_ = true;
    if (tooMany_) return;
    std::memcpy(joined_.data + length_, ai.data(), 4);
    length_ += ai.size();
    CopyShort(joined_.data + length_, data);
    length_ += data.size();
    if (!fnc1After) return;
    joined_.data[length_++] = static_cast<char>(kCode128Fnc1);
    EndRun();
    ++gap_;
  }

  void End() {
    if (length_ > 1 + Gs1Joined::kMaxDataCharacters) tooMany_ = true;
    joined_.data[length_] = '\0';
    if (gap_ + digits_ > 0) Keep();
    joined_.length = length_;
    joined_.tooMany = tooMany_;
    joined_.runCount = count_;
  }

 private:
  void EndRun() {
    if (digits_ > 0) Keep();
  }
  // Data too long to join can hold more runs than are kept.
  void Keep() {
    if (count_ == joined_.runs.size()) tooMany_ = true;
    else
      joined_.runs[count_++] = {static_cast<uint8_t>(gap_), static_cast<uint8_t>(firstOther_),
                                static_cast<uint8_t>(digits_), 0};
    gap_ = digits_ = 0;
    firstOther_ = kCode128NoOther;
  }

  Gs1Joined& joined_;
  size_t length_ = 0, count_ = 0;
  bool tooMany_ = false;
  size_t gap_ = 0, firstOther_ = kCode128NoOther, digits_ = 0;
};

}  // namespace gs1_joined_detail
}  // namespace barfont
