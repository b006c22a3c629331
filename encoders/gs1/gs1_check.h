// GS1 element strings read and checked as GS1 defines them, apart from any
// symbol, in two steps: the bracketed form read into its elements, then each
// element checked against its AI's row of the table (gs1_ai_table.h:
// lengths, characters, the rules of each part of its data) and the elements
// against each other (the AIs an AI needs, the pairs that cannot stand
// together). GS1128, GS1 QR Code and GS1 Data Matrix take the bracketed
// form; any other reader of element strings hands its elements to Gs1Check.
//
// A refusal names the AI, the part and the rule; it is empty when nothing
// is wrong. Nothing allocates, and nothing is kept between calls.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "encoders/gs1/gs1_ai_table.h"
#include "text/refusal.h"

namespace barfont {

struct Gs1Element {
  const gs1::Ai* ai;        // its row of the table
  std::string_view digits;  // the AI: "3103"
  std::string_view value;   // its data
};

// The bracketed form in 255 characters holds at most 51 elements ("(10)A").
inline constexpr size_t kGs1MaxElements = 64;

// The elements read, the first `count` of `items`; the others are never
// read, and are left unwritten.
struct Gs1Elements {
  union {
    std::array<Gs1Element, kGs1MaxElements> items;
  };
  size_t count = 0;

  Gs1Elements() {}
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
Refusal CheckGs1Element(const Gs1Element& element);

// The rules between elements: pairs that cannot stand together first, then
// the AIs each element needs.
Refusal CheckGs1Associations(std::span<const Gs1Element> elements);

// Each element in turn (an AI that appears again must repeat its data),
// then, unless left out, the rules between them. No elements is a refusal.
Refusal Gs1Check(std::span<const Gs1Element> elements,
                 Gs1Associations associations = Gs1Associations::kChecked);

// The first step: the bracketed form "(01)09501101530003(10)AB1", trimmed of
// nothing, read into `elements` up to the first fault of its form (no AI in
// brackets, an AI the table does not hold), which it gives; `elements` holds
// the elements before it. The data of an element is what follows its AI up
// to the next "(".
Refusal ReadGs1ElementStrings(std::string_view text, Gs1Elements& elements);

// Both steps: the text read, then checked as Gs1Check does, so that the
// first fault in the text is the one refused: an element before a fault of
// the form is checked before that fault is given.
Refusal CheckGs1ElementStrings(std::string_view text, Gs1Elements& elements,
                               Gs1Associations associations = Gs1Associations::kChecked);

// The same, the refusal written into `fault` only where there is one:
// whether the text passes.
bool CheckGs1ElementStrings(std::string_view text, Gs1Elements& elements, Refusal& fault,
                            Gs1Associations associations = Gs1Associations::kChecked);

}  // namespace barfont
