#include <cstring>
#include <string_view>

#include "encoders/eanupc/ean_add_on.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/typed_number.h"
#include "encoders/eanupc/upce_rules.h"

namespace barfont {
namespace {

typed_number::Reason reason;
// The 8 digits and the add-on of the last FontString, lastDigits "" after a
// refusal; UPCECarried puts them together when it is asked.
char lastDigits[8 + 1];
uint64_t lastAddOn;  // the codes, the first lowest
size_t lastAddOnLength;

const char* Refuse(char* fontString) {
  fontString[0] = '\0';
  lastDigits[0] = '\0';
  return fontString;
}

}  // namespace

const char* WriteUPCE(const char* input, char* fontString) {
  reason.Clear();
  const typed_number::Symbols typed = typed_number::Collect(input);
  if (typed.other || typed.x) {
    reason << "the text holds a character other than digits, spaces and hyphens";
    return Refuse(fontString);
  }
  const size_t main = typed_number::MainLength(typed, {6, 7, 8, 12}, {2, 5}, true);
  if (main == typed_number::kNoGroup) {
    reason << "it takes 6, 7 or 8 digits or the 12 of a UPC-A, then maybe an add-on of 2 or 5;"
              " the text holds "
           << typed.count;
    return Refuse(fontString);
  }
  const char* digits = typed.text;
  // 6 digits are number system 0's; 7 lead with the number system; 8 end
  // with the check digit too; 12 are a UPC-A to suppress.
  const char numberSystem = main == 6 ? '0' : digits[0];
  if (numberSystem != '0' && numberSystem != '1') {
    reason << "number system " << std::string_view(&numberSystem, 1)
           << ": a UPC-E carries number system 0 or 1 only";
    return Refuse(fontString);
  }
  // The six, also as a word of their codes for the sums below.
  char six[8];
  uint64_t sixCodes;
  if (main == 12) {
    sixCodes = upce::SuppressCodes(typed.head, typed.Eight(8));
    if (sixCodes == 0) {
      reason << "the UPC-A " << std::string_view(digits, 12)
             << " has no zero-suppressed form: it takes a UPC-A barcode";
      return Refuse(fontString);
    }
  } else {
    sixCodes = (main == 6 ? typed.head : typed.head >> 8) & upce::kSixBytes;
  }
  std::memcpy(six, &sixCodes, sizeof six);
  // Six digits of which another six are the zero-suppressed form of the
  // same UPC-A (such as 456008 for 456084) are no UPC-E.
  if (main != 12 && !upce::IsSuppressedForm(six)) {
    char upca[upce::kUpcaData], canonical[upce::kDigits];
    upce::Expand(numberSystem, six, upca);
    if (upce::Suppress(upca, canonical)) {
      reason << "the UPC-E of the UPC-A " << std::string_view(upca, upce::kUpcaData) << " is "
             << std::string_view(canonical, upce::kDigits);
      return Refuse(fontString);
    }
  }
  const int check = upce::CheckDigit(numberSystem, sixCodes);
  const char checkDigit = static_cast<char>('0' + check);
  if ((main == 8 || main == 12) && digits[main - 1] != checkDigit) {
    reason << "the check digit is " << std::string_view(&checkDigit, 1) << ", the text has "
           << std::string_view(&digits[main - 1], 1);
    return Refuse(fontString);
  }

  // Number system, start guard, the six in the sets their parity asks, end
  // guard, check digit; readable digits outside the guards, as UPC-A's.
  // The six bytes of the sets are written as a word of 8; the guard and
  // the check digit take the two after them.
  const uint64_t sets =
      sixCodes +
      upce::kSetBMoves.moves[static_cast<size_t>(numberSystem - '0')][static_cast<size_t>(check)];
  fontString[0] = EanReadableFontByte(numberSystem - '0');
  fontString[1] = kEanOuterGuard;
  std::memcpy(fontString + 2, &sets, sizeof sets);
  fontString[2 + upce::kDigits] = kUpceEndGuard;
  fontString[3 + upce::kDigits] = EanReadableFontByte(check);
  const size_t at = 4 + upce::kDigits;

  const size_t addOnLength = typed.count - main;
  const uint64_t addOn = addOnLength == 0 ? 0 : typed.Eight(main);
  lastAddOn = addOn, lastAddOnLength = addOnLength;
  EanEndSymbolOfCodes(fontString, at, addOn, addOnLength, false);

  lastDigits[0] = numberSystem;
  std::memcpy(lastDigits + 1, &sixCodes, upce::kDigits);
  lastDigits[1 + upce::kDigits] = checkDigit;
  lastDigits[2 + upce::kDigits] = '\0';
  return fontString;
}

const char* UPCERefusal() { return reason.Text(); }
const char* UPCECarried() {
  static char carried[8 + 1 + 5 + 1];
  return typed_number::WriteCarried(lastDigits, lastAddOn, lastAddOnLength, carried);
}

}  // namespace barfont
