// GS1 element strings checked as GS1 defines them, apart from any symbol:
// each element against its AI's row of the table (gs1_ai_table.h: lengths,
// characters, the rules of each part of its data), then the elements
// against each other (the AIs an AI needs, the pairs that cannot stand
// together). GS1128 reads the bracketed form with it; any other reader of
// element strings hands its elements to Gs1Check.
//
// A refusal is a printable text naming the AI, the part and the rule; ""
// when nothing is wrong. It stays valid until the next check. Nothing
// allocates.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "encoders/gs1/gs1_ai_table.h"
#include "encoders/gs1/gs1_joined.h"

namespace barfont {

struct Gs1Element {
  const gs1::Ai* ai;        // its row of the table
  std::string_view digits;  // the AI: "3103"
  std::string_view value;   // its data
};

// The bracketed form in 255 characters holds at most 51 elements ("(10)A").
inline constexpr size_t kGs1MaxElements = 64;

struct Gs1Elements {
  std::array<Gs1Element, kGs1MaxElements> items;
  size_t count = 0;

  std::span<const Gs1Element> View() const { return {items.data(), count}; }
};

// GS1 checks the AIs an element needs and the pairs it forbids over all the
// barcodes on one item. kChecked (the default) takes the elements for all
// of them; kNotChecked is for elements that other symbols on the item
// complete, and leaves those rules out.
enum class Gs1Associations { kChecked, kNotChecked };

// The row of the typed AI digits, nullptr for an AI the table does not hold.
const gs1::Ai* FindGs1Ai(std::string_view digits);

// One element against its AI's rules.
const char* CheckGs1Element(const Gs1Element& element);

// The rules between elements: pairs that cannot stand together first, then
// the AIs each element needs.
const char* CheckGs1Associations(std::span<const Gs1Element> elements);

// Each element in turn (an AI that appears again must repeat its data),
// then, unless left out, the rules between them. No elements is a refusal.
const char* Gs1Check(std::span<const Gs1Element> elements,
                     Gs1Associations associations = Gs1Associations::kChecked);

// The bracketed form "(01)09501101530003(10)AB1", trimmed of nothing, read
// into `elements` and checked as Gs1Check does, element by element as it
// is read: the first fault in the text is the one refused.
const char* ReadGs1Bracketed(std::string_view text, Gs1Elements& elements,
                             Gs1Associations associations = Gs1Associations::kChecked);

// The same, joining the elements as GS1-128 carries them into `joined` as
// it reads; `joined` holds them once no refusal comes.
const char* ReadGs1BracketedJoined(std::string_view text, Gs1Elements& elements, Gs1Joined& joined);

}  // namespace barfont
