// GS1's rules on any elements. The first byte picks the form: even, the
// rest is a bracketed text (up to its first NUL); odd, the rest is a list of
// elements as another reader would hand them over: a byte picking the AI
// (a row of the table, and a last digit for a family), a length byte, that
// many bytes of data, and so on.
//
// Every refusal is printable and fits 255 characters; the same elements
// give the same answer twice; what passes with the rules between elements
// passes without them; elements that pass, written in the bracketed form,
// read back as the same elements and pass again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "encoders/gs1/gs1_ai_table.h"
#include "encoders/gs1/gs1_check.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

using barfont::Gs1Associations;
using barfont::Gs1Element;
using barfont::Gs1Elements;

void Check(bool holds, const char* broken, std::string_view input) {
  if (!holds) barfont::fuzz::Fail(broken, "Gs1Check", input);
}

void CheckRefusal(const std::string& refusal, std::string_view input) {
  Check(refusal.size() <= 255, "a refusal of at most 255 characters", input);
  for (char c : refusal) Check(c >= 32 && c < 127, "a printable refusal", input);
}

std::string Bracketed(const std::vector<Gs1Element>& elements) {
  std::string text;
  for (const Gs1Element& e : elements) {
    text += "(";
    text += e.digits;
    text += ")";
    text += e.value;
  }
  return text;
}

void ReadBack(const std::vector<Gs1Element>& elements, Gs1Associations associations,
              std::string_view input) {
  for (const Gs1Element& e : elements)
    if (e.value.find('(') != std::string_view::npos) return;  // no bracketed form
  Gs1Elements read;
  const std::string text = Bracketed(elements);
  const std::string refusal = barfont::CheckGs1ElementStrings(text, read, associations).Text();
  Check(refusal.empty(), "passing elements pass again in the bracketed form", input);
  Check(read.count == elements.size(), "the same elements read back", input);
  for (size_t i = 0; i < read.count && i < elements.size(); ++i)
    Check(read.items[i].ai == elements[i].ai && read.items[i].digits == elements[i].digits &&
              read.items[i].value == elements[i].value,
          "the same elements read back", input);
}

void CheckList(std::vector<Gs1Element> elements, std::string_view input) {
  const std::string all = barfont::Gs1Check(elements).Text();
  CheckRefusal(all, input);
  const std::string alone = barfont::Gs1Check(elements, Gs1Associations::kNotChecked).Text();
  CheckRefusal(alone, input);
  Check(all == barfont::Gs1Check(elements).Text(), "the same twice", input);
  Check(all.empty() ? alone.empty() : true, "passing together passes alone", input);
  if (!alone.empty()) Check(all == alone, "an element's fault comes first", input);
  if (alone.empty()) {
    for (const Gs1Element& e : elements) {
      Check(e.value.size() >= barfont::gs1::MinLength(*e.ai) &&
                e.value.size() <= barfont::gs1::MaxLength(*e.ai),
            "a passing element within its lengths", input);
      Check(barfont::CheckGs1Element(e).Empty(), "each element passes", input);
    }
    ReadBack(elements, Gs1Associations::kNotChecked, input);
  }
  if (all.empty()) ReadBack(elements, Gs1Associations::kChecked, input);
}

// The digits of row `row` with last digit `last` for a family, kept alive
// in `storage`.
std::string_view DigitsOf(const barfont::gs1::Ai& ai, uint8_t last, std::string& storage) {
  storage = std::string(ai.digits);
  if (ai.lastDigitMax >= 0) storage += static_cast<char>('0' + last % (ai.lastDigitMax + 1));
  return storage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (data[0] % 2 == 0) {
    const std::string_view text = barfont::fuzz::HostText(data + 1, size - 1);
    Gs1Elements read;
    const std::string alone =
        barfont::CheckGs1ElementStrings(text, read, Gs1Associations::kNotChecked).Text();
    CheckRefusal(alone, input);
    const std::vector<Gs1Element> elements(read.items.begin(), read.items.begin() + read.count);
    const std::string all = barfont::CheckGs1ElementStrings(text, read).Text();
    CheckRefusal(all, input);
    Check(all.empty() ? alone.empty() : true, "passing together passes alone", input);
    if (alone.empty()) CheckList(elements, input);
    return 0;
  }
  std::vector<std::string> digits(barfont::kGs1MaxElements);
  std::vector<Gs1Element> elements;
  for (size_t at = 1; at + 2 <= size && elements.size() < barfont::kGs1MaxElements;) {
    const barfont::gs1::Ai& ai = barfont::gs1::kAis[data[at] % barfont::gs1::kAis.size()];
    const std::string_view aiDigits = DigitsOf(ai, data[at] / 8, digits[elements.size()]);
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    elements.push_back({&ai, aiDigits, input.substr(at + 2, length)});
    at += 2 + length;
  }
  CheckList(elements, input);
  return 0;
}
