// The ASCII tests and case folding of the encoders and of the matching of
// function names, independent of the C locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace barfont {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal but for the case of "a" to "z", as the names of functions are
// matched.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  return true;
}

}  // namespace barfont
