#include <string_view>

#include "encoders/eanupc/add_on.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/typed_number.h"
#include "encoders/eanupc/upce_rules.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// The UPC-E of `numberSystem`, the `six` digits, their `check` digit and the
// `addOn` ("" for none), with what it carries.
Encoding UpceOf(char numberSystem, const char* six, int check, std::string_view addOn) {
  // Number system, start guard, the six in the sets that the number system
  // and the check digit ask (ISO/IEC 15420), end guard, check digit; the
  // readable digits outside the guards, as UPC-A's.
  Encoding encoding;
  char* fontString = encoding.text;
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(numberSystem - '0');
  fontString[at++] = kEanOuterGuard;
  for (size_t k = 0; k < upce::kDigits; ++k)
    fontString[at++] = EanSetFontByte(six[k] - '0', upce::SetOf(numberSystem - '0', check, k));
  fontString[at++] = kUpceEndGuard;
  fontString[at++] = EanReadableFontByte(check);
  EanEndSymbol(fontString, at, addOn, false);

  // The barcode carries the number system, the six and the check digit.
  const char eight[] = {numberSystem, six[0], six[1], six[2],
                        six[3],       six[4], six[5], static_cast<char>('0' + check)};
  typed_number::Carry(encoding, {eight, sizeof eight}, addOn);
  return encoding;
}

}  // namespace

Encoding EncodeUPCE(const char* input, const char* /*option*/) {
  // Spaces at the ends separate nothing; one between the main number and
  // the add-on marks where the add-on starts.
  const typed_number::Symbols typed = typed_number::Collect(TrimSpaces(input));
  if (typed.other || typed.x)
    return Encoding(
        Refusal::Of("the text holds a character other than digits, spaces and hyphens"));
  const size_t main = typed_number::MainLength(typed, {6, 7, 8, 12}, {2, 5}, true);
  if (main == typed_number::kNoGroup)
    return Encoding(Refusal::Of(
        "it takes 6, 7 or 8 digits or the 12 of a UPC-A, then maybe an add-on of 2 or 5;"
        " the text holds ",
        typed.count));
  const std::string_view digits = typed.Kept(0, main);

  // 6 digits are number system 0's; 7 lead with the number system; 8 end
  // with the check digit too; 12 are a UPC-A to suppress.
  const char numberSystem = main == 6 ? '0' : digits[0];
  if (numberSystem != '0' && numberSystem != '1')
    return Encoding(
        Refusal::Of("number system ", numberSystem, ": a UPC-E carries number system 0 or 1 only"));
  char six[upce::kDigits];
  if (main == 12) {
    // GS1 General Specifications 5.2.2.4.2: only some UPC-As have a UPC-E.
    if (!upce::Suppress(digits.data(), six))
      return Encoding(Refusal::Of("the UPC-A ", digits,
                                  " has no zero-suppressed form: it takes a UPC-A barcode"));
  } else {
    digits.copy(six, upce::kDigits, main == 6 ? 0 : 1);
    // Six digits of which another six are the zero-suppressed form of the
    // same UPC-A (such as 456008 for 456084) are no UPC-E.
    char upca[upce::kUpcaData], canonical[upce::kDigits];
    upce::Expand(numberSystem, six, upca);
    if (!upce::IsSuppressedForm(six) && upce::Suppress(upca, canonical))
      return Encoding(Refusal::Of("the UPC-E of the UPC-A ",
                                  std::string_view(upca, upce::kUpcaData), " is ",
                                  std::string_view(canonical, upce::kDigits)));
  }
  // The check digit is the UPC-A's; a typed one must be it.
  const int check = upce::CheckDigit(numberSystem, six);
  const char checkDigit = static_cast<char>('0' + check);
  if ((main == 8 || main == 12) && digits[main - 1] != checkDigit)
    return Encoding(refusals::WrongCheckDigit(checkDigit, digits[main - 1]));

  return UpceOf(numberSystem, six, check, typed.Kept(main, typed.count - main));
}

}  // namespace barfont
