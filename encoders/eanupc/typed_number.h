// The typed text of the numbers UPCE, ISBN and ISSN take: digits (and an
// ISBN's or ISSN's check character X) in groups separated by spaces and
// hyphens, then maybe an add-on after a space.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "text/ascii.h"
#include "text/encoding.h"
#include "text/trimmed_input.h"

namespace barfont::typed_number {

// More than any of the numbers holds with its add-on: the rest is counted,
// not kept.
inline constexpr size_t kMaxSymbols = 24;
inline constexpr size_t kNoGroup = static_cast<size_t>(-1);

struct Symbols {
  // The digits and "X"s ("x" made "X") in their order: the first
  // kMaxSymbols of them.
  char text[kMaxSymbols] = {};
  size_t count = 0;    // all of them
  bool other = false;  // a character that is neither, nor a space or a hyphen
  bool x = false;      // an "X" among them
  // How many symbols stand before the last space, when the last group holds
  // digits only and there are symbols on both sides of that space.
  size_t lastGroup = kNoGroup;

  // `length` kept symbols from `at` on.
  std::string_view Kept(size_t at, size_t length) const { return {text + at, length}; }
};

// The symbols of `text`, read one character after another.
inline Symbols Collect(std::string_view text) {
  Symbols symbols;
  size_t count = 0;             // the symbols so far
  size_t lastSpace = kNoGroup;  // the count of symbols before the last space
  bool groupOfDigits = false;   // a space seen, and only digits since the last one
  bool x = false, other = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      if (count < kMaxSymbols) symbols.text[count] = c;
      ++count;
    } else if (c == ' ') {
      lastSpace = count;
      groupOfDigits = true;
    } else if (c == '-') {
      groupOfDigits = false;
    } else if (c == 'X' || c == 'x') {
      if (count < kMaxSymbols) symbols.text[count] = 'X';
      ++count;
      x = true;
      groupOfDigits = false;
    } else {
      other = true;
    }
  }
  symbols.count = count;
  symbols.x = x;
  symbols.other = other;
  // A space before every symbol, or after all of them, separates nothing.
  if (groupOfDigits && lastSpace != 0 && lastSpace != count) symbols.lastGroup = lastSpace;
  return symbols;
}

// How many of the symbols are the main number, the rest its add-on, or
// kNoGroup where no split fits: at the last space when both parts fit, all
// of them when the main number fits them, else, `byCount`, where the count
// tells, as EAN-13's add-on is found, the shortest add-on of `addOns`
// (shortest first) tried first.
inline size_t MainLength(const Symbols& symbols, std::initializer_list<size_t> mains,
                         std::initializer_list<size_t> addOns, bool byCount) {
  const auto has = [](std::initializer_list<size_t> lengths, size_t n) {
    return std::find(lengths.begin(), lengths.end(), n) != lengths.end();
  };
  const size_t count = symbols.count, group = symbols.lastGroup;
  if (group != kNoGroup && has(mains, group) && has(addOns, count - group)) return group;
  if (has(mains, count)) return count;
  if (!byCount) return kNoGroup;
  for (const size_t addOn : addOns)
    if (count > addOn && has(mains, count - addOn)) return count - addOn;
  return kNoGroup;
}

// `input` without spaces at its ends and without `prefix` (four letters, in
// any case) and what may follow it: one of `labels`, a colon, spaces.
inline std::string_view WithoutPrefix(const char* input, const char (&prefix)[5],
                                      std::initializer_list<std::string_view> labels = {}) {
  std::string_view text = TrimSpaces(input);
  if (text.size() < 4 || !SameIgnoringCase(text.substr(0, 4), prefix)) return text;
  text.remove_prefix(4);
  for (const std::string_view label : labels)
    if (text.starts_with(label)) {
      text.remove_prefix(label.size());
      break;
    }
  if (text.starts_with(':')) text.remove_prefix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Records in `encoding` what its FontString carries, as the command's
// comparison reads it: the `digits`, then a space and the `addOn` where
// there is one.
inline void Carry(Encoding& encoding, std::string_view digits, std::string_view addOn) {
  char carried[kMaxSymbols + 2] = {};
  digits.copy(carried, digits.size());
  size_t at = digits.size();
  if (!addOn.empty()) {
    carried[at++] = ' ';
    at += addOn.copy(carried + at, addOn.size());
  }
  encoding.Carry({carried, at});
}

}  // namespace barfont::typed_number
