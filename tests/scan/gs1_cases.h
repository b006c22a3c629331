// GS1-128 data for the scan test: element strings in their bracketed form
// and what a decoder must read of them, written apart from the encoder.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace barfont::scan {

struct Gs1Element {
  std::string ai, data;
};

struct Gs1Case {
  std::vector<Gs1Element> elements;

  std::string Bracketed() const;        // "(01)09501101530003(10)AB1", the input
  std::string SquareBracketed() const;  // "[01]09501101530003[10]AB1", for zint
  // The elements as transmitted: each AI and its data, a GS (29) after each
  // element not of predefined length but the last. zint 2.11 takes (235)
  // for one of predefined length, as its prefix 23 is listed, and writes no
  // separator after it; `separatorAfter235` false reads as zint writes.
  std::string Transmitted(bool separatorAfter235 = true) const;
};

// The chosen cases followed by `randomCount` random ones, each of at most
// 48 data characters and no AI twice.
std::vector<Gs1Case> Gs1CasesOf(std::mt19937& random, int randomCount);

}  // namespace barfont::scan
