#include "glyphs/typed.h"

#include <cstdint>

#include "encoders/code128/code128_rules.h"
#include "text/ascii.h"
#include "text/trimmed_input.h"

namespace barfont::glyphs {
namespace {

constexpr char kGroupSeparator = 29;
constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

TypedComparison::TypedComparison(const TypedRules& rules) : rules_(rules) {}

// The typed text as the rules compare it, in typed_: byte by byte, so that
// a comparison made for one call (the extension's) costs no table.
void TypedComparison::Normalize(std::string_view typed) {
  size_t length = 0;
  for (const char c : typed.substr(0, sizeof typed_)) {
    if (rules_.fnc1 && static_cast<uint8_t>(c) == kCode128Fnc1) {
      if (length > 0) typed_[length++] = kGroupSeparator;
      continue;  // first, the GS1 mark
    }
    const bool separator = c == ' ' || c == '-' || c == '.' || c == '/';
    if (c == '\0' || (rules_.separators && separator)) continue;
    typed_[length++] = rules_.lowerCase ? ToUpperAscii(c) : c;
  }
  typedLength_ = length;
}

// A reading holds no separator and no lower case letter, so it is compared
// as it stands: the main symbol, without or with its check characters, and
// the add-on after it without the space between.
bool TypedComparison::ReadsAsTyped(std::string_view typed, const Reading& reading) {
  typed = TrimSpaces(typed);
  const std::string_view main = reading.Main(), addOn = reading.AddOn();
  const size_t check = static_cast<size_t>(rules_.checkCharacters);
  // The common case first: typed as the barcode carries it, but for the
  // check characters the function adds.
  if (addOn.empty() && main.size() >= check && typed == main.substr(0, main.size() - check))
    return true;

  Normalize(typed);
  const std::string_view wanted(typed_, typedLength_);
  const auto same = [&](std::string_view symbol) {
    return wanted.size() == symbol.size() + addOn.size() && wanted.starts_with(symbol) &&
           wanted.ends_with(addOn);
  };
  const auto sameWithOrWithoutCheck = [&](std::string_view symbol) {
    symbol = TrimSpaces(symbol);
    return same(symbol) ||
           (check > 0 && symbol.size() >= check && same(symbol.substr(0, symbol.size() - check)));
  };
  return sameWithOrWithoutCheck(main) || (rules_.startAndStop && main.size() >= 2 &&
                                          sameWithOrWithoutCheck(main.substr(1, main.size() - 2)));
}

Refusal Unscannable(const Family& family, const Reading& reading) {
  switch (reading.problem) {
    case ReadProblem::kNoGlyph:
      return Refusal::Of("byte ", unsigned{reading.byte}, " has no glyph in the font ",
                         family.fontName, ", so no scanner reads the barcode");
    case ReadProblem::kNotWhole:
      return Refusal::Of("the barcode is not whole, so no scanner reads it");
    case ReadProblem::kNone: break;
  }
  return {};
}

void TypedWarning(const Family& family, TypedComparison& comparison, std::string_view typed,
                  std::string_view compared, const Reading& reading, std::string& warning) {
  warning.clear();
  const bool whole = reading.problem == ReadProblem::kNone;
  if (whole && reading.length > 0 && comparison.ReadsAsTyped(compared, reading)) return;
  warning += '"';  // after the clear above
  AppendEscaped(typed, warning);
  warning += "\"";
  if (!whole) {
    warning += ": ";
    warning += Unscannable(family, reading).View();
  } else if (reading.length == 0) {
    warning += ": the barcode carries no data";
  } else {
    warning += " will scan as \"";
    AppendEscaped(reading.Text(), warning);
    warning += "\"";
  }
}

char* WriteEscaped(std::string_view bytes, char* out) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) {
      *out++ = '\\';
      *out++ = 'x';
      *out++ = kHexDigits[b >> 4];
      *out++ = kHexDigits[b & 0xF];
    } else if (c == '\\') {
      *out++ = '\\';
      *out++ = '\\';
    } else if (b < 0x80) {
      *out++ = c;
    } else {
      *out++ = static_cast<char>(0xC0 | (b >> 6));
      *out++ = static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

void AppendEscaped(std::string_view bytes, std::string& out) {
  const size_t at = out.size();
  out.resize(at + kMaxEscapedPerByte * bytes.size());
  out.resize(static_cast<size_t>(WriteEscaped(bytes, out.data() + at) - out.data()));
}

}  // namespace barfont::glyphs
