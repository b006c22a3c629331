// ISBN (ISO 2108) and ISSN (ISO 3297) as the EAN-13 barcodes of their
// "Bookland" and 977 prefixes. Both are identifiers: a wrong check digit or
// length is refused, never mended.
#include <string_view>

#include "encoders/eanupc/ean13_symbol.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/typed_number.h"
#include "text/ascii.h"
#include "text/check_digit.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// The modulo 11 check character of `digits` (ISBN-10: 9 digits weighted 10
// down to 2, ISBN Users' Manual; ISSN: 7 weighted 8 down to 2, ISO 3297):
// what brings the weighted sum up to a multiple of 11, "X" for 10.
char Mod11CheckCharacter(std::string_view digits) {
  int sum = 0;
  int weight = static_cast<int>(digits.size()) + 1;
  for (const char digit : digits) sum += weight-- * (digit - '0');
  const int check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : static_cast<char>('0' + check);
}

// The EAN-13 of the twelve data digits `data`, and of the `addOn` ("" for
// none), with what it carries: the thirteen digits and the add-on.
Encoding Ean13Of(std::string_view data, std::string_view addOn) {
  Encoding encoding;
  DrawEAN13(data, addOn, encoding.text);
  char thirteen[kEan13DataDigits + 1];
  data.copy(thirteen, kEan13DataDigits);
  thirteen[kEan13DataDigits] = static_cast<char>('0' + Gs1CheckDigit(data));
  typed_number::Carry(encoding, {thirteen, sizeof thirteen}, addOn);
  return encoding;
}

// Whether an "X" stands anywhere among the symbols but at `allowed`.
bool XElsewhere(const typed_number::Symbols& typed, size_t allowed) {
  for (size_t k = 0; k < typed.count; ++k)
    if (typed.text[k] == 'X' && k != allowed) return true;
  return false;
}

constexpr char kOtherCharacter[] =
    "the text holds a character other than digits, hyphens, spaces and the check digit X";

}  // namespace

Encoding EncodeISBN(const char* input, const char* /*option*/) {
  const typed_number::Symbols typed =
      typed_number::Collect(typed_number::WithoutPrefix(input, "ISBN", {"-13", "-10"}));
  if (typed.other) return Encoding(Refusal::Of(kOtherCharacter));
  const size_t main = typed_number::MainLength(typed, {10, 13}, {5}, false);
  if (main == typed_number::kNoGroup)
    return Encoding(
        Refusal::Of("an ISBN has 10 or 13 digits, then maybe a price add-on of 5; the text holds ",
                    typed.count));
  // Only an ISBN-10's check digit may be X.
  if (XElsewhere(typed, main == 10 ? 9 : typed_number::kNoGroup))
    return Encoding(Refusal::Of("only the check digit of an ISBN-10 is X"));
  const std::string_view isbn = typed.Kept(0, main);
  const std::string_view addOn = typed.Kept(main, typed.count - main);

  if (main == 10) {
    // An ISBN-10 is checked modulo 11, then carried as the ISBN-13 of 978
    // and its first nine digits.
    const char check = Mod11CheckCharacter(isbn.substr(0, 9));
    if (check != isbn[9]) return Encoding(refusals::WrongCheckDigit(check, isbn[9]));
    char data[kEan13DataDigits] = {'9', '7', '8'};
    isbn.copy(data + 3, 9);
    return Ean13Of({data, kEan13DataDigits}, addOn);
  }
  // An ISBN-13 is an EAN-13 of the prefix 978 or 979.
  if (!isbn.starts_with("978") && !isbn.starts_with("979"))
    return Encoding(
        Refusal::Of("an ISBN-13 starts with 978 or 979, this one with ", isbn.substr(0, 3)));
  const std::string_view data = isbn.substr(0, kEan13DataDigits);
  const char check = static_cast<char>('0' + Gs1CheckDigit(data));
  if (check != isbn[12]) return Encoding(refusals::WrongCheckDigit(check, isbn[12]));
  return Ean13Of(data, addOn);
}

Encoding EncodeISSN(const char* input, const char* option) {
  const typed_number::Symbols typed =
      typed_number::Collect(typed_number::WithoutPrefix(input, "ISSN"));
  if (typed.other) return Encoding(Refusal::Of(kOtherCharacter));
  const size_t main = typed_number::MainLength(typed, {8}, {2}, false);
  if (main == typed_number::kNoGroup)
    return Encoding(
        Refusal::Of("an ISSN has 8 characters, 7 digits and the check digit, then maybe an issue"
                    " add-on of 2; the text holds ",
                    typed.count));
  // ISO 3297: seven digits and the check character, which alone may be X.
  if (XElsewhere(typed, 7)) return Encoding(Refusal::Of("only the check digit of an ISSN is X"));
  const std::string_view issn = typed.Kept(0, main);
  const char check = Mod11CheckCharacter(issn.substr(0, 7));
  if (check != issn[7]) return Encoding(refusals::WrongCheckDigit(check, issn[7]));

  // The sequence variant: two digits, one for a number that dropped its
  // leading zero, 00 where none is given.
  const std::string_view variant = option == nullptr ? std::string_view() : TrimSpaces(option);
  const bool digits = !variant.empty() && variant.size() <= 2 && IsDigit(variant.front()) &&
                      IsDigit(variant.back());
  if (!variant.empty() && !digits)
    return Encoding(Refusal::Of("the variant is 2 digits, 00 to 99"));
  // The EAN-13 data: 977, the seven digits without the check character,
  // the variant.
  char data[kEan13DataDigits] = {'9', '7', '7'};
  issn.copy(data + 3, 7);
  data[10] = variant.size() == 2 ? variant[0] : '0';
  data[11] = variant.empty() ? '0' : variant.back();
  return Ean13Of({data, kEan13DataDigits}, typed.Kept(main, typed.count - main));
}

}  // namespace barfont
