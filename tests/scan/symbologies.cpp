/*
 * Works out the text a decoder must report for an input typed into a barcode function, and
 * supplies the inputs to try. Symbologies lists the functions with their decoder settings; CasesOf
 * looks one up by name in DataOf, takes its chosen inputs and then random ones, and passes each
 * through CaseOf to the matching expectation function. Those functions repeat the encoders'
 * normalisation (trimming, filtering, padding, check digits) with the check helpers at the end.
 * The function name is the key that ties the tables together, so a new symbology needs an entry
 * under the same name in Symbologies and DataOf. Inputs that cannot give a readable symbol are
 * kept apart in UnscannableOf.
 */
#include "tests/scan/symbologies.h"

#include <string_view>

#include "text/trimmed_input.h"

namespace barfont::scan {
namespace {

// The position of a character is its value in the modulo 43 check (0 is 0, A is 10, % is 42), so
// the order must not change.
constexpr std::string_view kCode39Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// The start and stop letters are absent, so letters typed in the input are filtered out and
// CodabarCase adds its own pair.
constexpr std::string_view kCodabarData = "0123456789-$:/.+";

// ZXing reads Interleaved 2 of 5 from 6 digits on and Codabar from 2 data
// characters on, and has no setting for either.
constexpr size_t kZxingItfMinimum = 6;
// Counted without the start and stop characters, as CodabarCase compares it with the filtered
// data.
constexpr size_t kZxingCodabarMinimum = 2;

std::string Trimmed(const std::string& text) { return std::string(TrimSpaces(text)); }

// Changes ASCII letters alone and does not depend on the locale; other bytes, such as those above
// 127, pass through as they are.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

// Both ends are included, so low must not exceed high.
int Uniform(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// A character that appears twice in the alphabet is drawn twice as often, which RandomCodabar uses
// to favour digits. The alphabet must not be empty; a length of 0 gives an empty text.
std::string RandomOf(std::mt19937& random, std::string_view alphabet, int length) {
  std::string text;
  for (int i = 0; i < length; ++i)
    text += alphabet[size_t(Uniform(random, 0, int(alphabet.size()) - 1))];
  return text;
}

std::string RandomDigits(std::mt19937& random, int length) {
  return RandomOf(random, "0123456789", length);
}

// Digits with a dash or space now and then, which the encoders drop.
std::string Sprinkled(std::mt19937& random, const std::string& digits) {
  std::string text;
  for (char digit : digits) {
    text += digit;
    // About one digit in ten is followed by a separator, half of them dashes. A separator never
    // comes first, but it may end the text.
    if (Uniform(random, 0, 9) == 0) text += Uniform(random, 0, 1) ? '-' : ' ';
  }
  return text;
}

// For symbols without an add-on, where both decoders report the same text. Both are marked as
// reading it; callers clear a flag afterwards where a decoder has a limit.
Case Same(const std::string& input, const std::string& text) {
  return {input, text, text, "", true};
}

// --- Code 39 ---------------------------------------------------------------

Case Code39Case(const std::string& input) { return Same(input, Upper(Trimmed(input))); }

// Characters outside the set are dropped before the check is computed: "12#3" keeps "123", whose
// sum 6 gives "1236". Upper-casing has to come before the filter, or lower-case letters would be
// lost. The check can itself be a space: "Z3" sums to 35 + 3 = 38, the position of the space.
Case Code39Mod43Case(const std::string& input) {
  std::string kept;
  for (char c : Upper(Trimmed(input)))
    if (kCode39Set.find(c) != std::string_view::npos) kept += c;
  return Same(input, kept + Mod43Char(kept));
}

// --- Code 128 --------------------------------------------------------------

// FNC1 (byte 202) first in the symbol marks GS1 data: both decoders leave it
// out of the text. Elsewhere both report it as GS (29).
Case Code128Case(const std::string& input) {
  std::string text;
  for (size_t i = 0; i < input.size(); ++i) {
    // The cast keeps bytes above 127 positive; with a signed char, 202 would compare as a negative
    // number and FNC1 would not be recognised.
    const unsigned char c = static_cast<unsigned char>(input[i]);
    if (c == 202) {
      // The test is on the position in the input, not in the output, so an FNC1 after a dropped
      // byte still counts as GS.
      if (i > 0) text += '\x1d';
    } else if (c != 31 && c < 127) {
      // Bytes 31, 127 and above, other than 202, vanish from the expected text: "A", 127, "B"
      // reads as "AB".
      text += char(c);
    }
  }
  return Same(input, text);
}

// In set A the characters 96 to 126 stand for the controls 0 to 30.
Case Code128ACase(const std::string& input) {
  // Trimming comes before the mapping to controls, so it acts on the characters as typed.
  std::string text = Trimmed(input);
  for (char& c : text)
    if (c >= 96) c = char(c - 96);
  return Same(input, text);
}

Case Code128BCase(const std::string& input) { return Same(input, Trimmed(input)); }

Case Code128CCase(const std::string& input) {
  std::string digits = DigitsOf(input);
  // Set C codes digits in pairs, so an odd count gets a zero at the end: "123" becomes "1230".
  // Interleaved 2 of 5 below pads at the front instead.
  if (digits.size() % 2) digits += '0';
  return Same(input, digits);
}

// --- Interleaved 2 of 5, Codabar ---------------------------------------------

Case ItfCase(const std::string& input, std::string digits) {
  Case c = Same(input, digits);
  // The length is taken after padding and any check digit, as that is what the symbol holds:
  // "12345" becomes "012345" and just reaches the minimum.
  c.zxingReads = digits.size() >= kZxingItfMinimum;
  return c;
}

Case I2of5Case(const std::string& input) {
  std::string digits = DigitsOf(input);
  // Digits are interleaved in pairs, so an odd count is padded in front: "123" becomes "0123".
  if (digits.size() % 2) digits.insert(0, "0");
  return ItfCase(input, digits);
}

Case I2of5Mod10Case(const std::string& input) {
  std::string digits = DigitsOf(input);
  // The test is the reverse of the one in I2of5Case because the check digit adds one more: the
  // data must be odd for the whole to be even. "1234" becomes "01234", its check is 8, and the
  // symbol reads "012348". Input without digits counts as even, so "ABC" gives "00".
  if (digits.size() % 2 == 0) digits.insert(0, "0");
  return ItfCase(input, digits + Mod10Weighted31(digits));
}

Case CodabarCase(const std::string& input) {
  std::string kept;
  for (char c : input)
    if (kCodabarData.find(c) != std::string_view::npos) kept += c;
  // The fixed pair A and B frames the data whatever letters were typed: "C12D" reads as "A12B".
  Case c = Same(input, "A" + kept + "B");
  c.zxingReads = kept.size() >= kZxingCodabarMinimum;
  return c;
}

// --- EAN/UPC ---------------------------------------------------------------

// `main` data digits (12 for EAN-13, 11 for UPC-A) and an add-on taken from
// the typed digits as the encoders read them: a typed check digit, where
// there is one, is dropped.
Case EanCase(const std::string& input, size_t main) {
  const std::string digits = DigitsOf(input);
  std::string data = digits.substr(0, main), addOn;
  // Needs at least `main` digits, as the unsigned subtraction would wrap below that; shorter
  // inputs belong in UnscannableOf as kPartial.
  const size_t rest = digits.size() - main;
  // The number of surplus digits decides what they are: 2 or 5 are an add-on, 3 or 6 a check digit
  // and then an add-on. With 1 the digit is a typed check, and 4 fits no form, so
  // "1234567890128999" scans without an add-on.
  if (rest == 2 || rest == 5) addOn = digits.substr(main);
  if (rest == 3 || rest == 6) addOn = digits.substr(main + 1);
  // The check is computed again and not copied, so a wrong one is corrected: "1234567890121" reads
  // as "1234567890128".
  const std::string number = data + Mod10Weighted31(data);
  return {input, number, addOn.empty() ? number : number + " " + addOn, addOn, true};
}

Case Ean13Case(const std::string& input) { return EanCase(input, 12); }
Case UpcaCase(const std::string& input) { return EanCase(input, 11); }
Case Ean8Case(const std::string& input) {
  const std::string digits = DigitsOf(input);
  // Expects exactly 7 digits, unlike EanCase: a typed check digit would be taken as data.
  return Same(input, digits + Mod10Weighted31(digits));
}

// --- UPC-E, ISBN, ISSN -------------------------------------------------------

// The text before the add-on and the add-on: the last group after a space
// when it is 2 or 5 digits.
std::pair<std::string, std::string> MainAndAddOn(const std::string& input) {
  const std::string trimmed = Trimmed(input);
  const size_t space = trimmed.rfind(' ');
  // Without a space there is no add-on; a dash does not separate one here, whereas EanCase goes by
  // digit counts alone.
  if (space == std::string::npos) return {trimmed, ""};
  const std::string last = trimmed.substr(space + 1);
  // Any other last group belongs to the main text, so in "ISSN 0317-8471" the number after the
  // space is not mistaken for an add-on.
  if (DigitsOf(last) != last || (last.size() != 2 && last.size() != 5)) return {trimmed, ""};
  return {trimmed.substr(0, space), last};
}

// The two decoders differ in form: zbar gives the add-on apart from the number, while ZXing
// appends it after a space.
Case ScannedAs(const std::string& input, const std::string& number, const std::string& addOn) {
  return {input, number, addOn.empty() ? number : number + " " + addOn, addOn, true};
}

// 6 digits: number system 0; 7: with it; 8: and the check digit; 12: the
// UPC-A, whose six are found by the first zero-suppression rule that fits.
Case UpceCase(const std::string& input) {
  const auto [main, addOn] = MainAndAddOn(input);
  const std::string digits = DigitsOf(main);
  // Taking 7 digits drops the typed check of the 8-digit form. The value set here for a 12-digit
  // input is replaced below.
  std::string numberSystemAndSix = digits.size() == 6 ? "0" + digits : digits.substr(0, 7);
  if (digits.size() == 12) {
    // The five manufacturer and five product digits, without the number system in front and the
    // check behind.
    const std::string m = digits.substr(1, 5), p = digits.substr(6, 5);
    std::string six;
    // The order of the tests matters, since one UPC-A can fit several. "012000004575" has m 12000
    // and p 00457, so the first rule gives 124570. "045600000081" fails it, as its third digit 6
    // is above 2, and the second gives 456083. "045670000080" gives 456784 by the third, and
    // "012345000065" falls through to 123456.
    if (m[2] <= '2' && m.substr(3) == "00" && p.substr(0, 2) == "00")
      six = m.substr(0, 2) + p.substr(2) + m[2];
    else if (m.substr(3) == "00" && p.substr(0, 3) == "000")
      six = m.substr(0, 3) + p.substr(3) + "3";
    else if (m[4] == '0' && p.substr(0, 4) == "0000") six = m.substr(0, 4) + p[4] + "4";
    else six = m + p[4];
    numberSystemAndSix = digits.substr(0, 1) + six;
  }
  // The check digit is that of the expanded UPC-A, not of the seven short digits: 0123456 expands
  // to 01234500006, whose check is 5, so the number is 01234565.
  const std::string number = numberSystemAndSix + Mod10Weighted31(UpceExpanded(numberSystemAndSix));
  Case c = ScannedAs(input, number, addOn);
  c.zbarReads = number[0] == '0';
  return c;
}

Case IsbnCase(const std::string& input) {
  const auto [main, addOn] = MainAndAddOn(input);
  std::string symbols;
  for (const char c : main)
    if ((c >= '0' && c <= '9') || c == 'X' || c == 'x') symbols += c;
  // X is kept above so that an ISBN-10 ending in it still counts 10 symbols. Its own check is
  // dropped, as the 978 form needs a new one: 0-306-40615-2 becomes 978030640615 and then check 7.
  // For an ISBN-13 the cut at 12 drops the typed check.
  const std::string twelve =
      symbols.size() == 10 ? "978" + symbols.substr(0, 9) : symbols.substr(0, 12);
  return ScannedAs(input, twelve + Mod10Weighted31(twelve), addOn);
}

Case IssnCase(const std::string& input) {
  const auto [main, addOn] = MainAndAddOn(input);
  // The first seven digits leave out the ISSN's check digit, and "00" fills the two variant
  // places: 0317-8471 becomes 977031784700 and then check 1.
  const std::string twelve = "977" + DigitsOf(main).substr(0, 7) + "00";
  return ScannedAs(input, twelve + Mod10Weighted31(twelve), addOn);
}

// --- Data ------------------------------------------------------------------

struct Data {
  // Null where no decoder expectation exists, as for Postnet and MSI; CaseOf then returns the
  // input alone.
  Case (*expect)(const std::string&);
  std::vector<std::string> table;
  // Draws one input. Null in the empty entry that DataOf returns for an unknown name, so it must
  // be tested before the call.
  std::string (*random)(std::mt19937&);
};

// Never spaces alone: they trim to a symbol without data.
std::string RandomCode39(std::mt19937& r) {
  return RandomOf(r, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz-.$/+%", 1) +
         RandomOf(r, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz-. $/+%", Uniform(r, 0, 29));
}
std::string RandomCode39Mod43(std::mt19937& r) {
  // Spaces alone are allowed here, unlike in RandomCode39, because the check of an empty text is
  // "0" and the symbol still holds a character. The characters #, * and & exercise the filter in
  // Code39Mod43Case.
  return RandomOf(r, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz-. $/+%#*&", Uniform(r, 1, 30));
}

// Printable text with runs of digits (set C) and controls (set A) between.
std::string RandomCode128(std::mt19937& r) {
  std::string text;
  for (int parts = Uniform(r, 1, 5); parts > 0; --parts) {
    switch (Uniform(r, 0, 3)) {
      case 0: text += RandomDigits(r, Uniform(r, 1, 9)); break;
      // Stops at 30 because Code128Case drops 31, and leaves out 0 as well.
      case 1: text += char(Uniform(r, 1, 30)); break;
      default:
        for (int n = Uniform(r, 1, 8); n > 0; --n) text += char(Uniform(r, 32, 126));
    }
  }
  return text;
}
// Never spaces alone, in sets A and B: they trim to a symbol without data.
std::string RandomCode128A(std::mt19937& r) {
  // The first character starts at 33 to exclude the space, so trimming cannot empty the text.
  std::string text(1, char(Uniform(r, 33, 95)));
  for (int n = Uniform(r, 0, 29); n > 0; --n)
    text += char(Uniform(r, 0, 5) ? Uniform(r, 32, 95) : Uniform(r, 97, 126));
  return text;
}
std::string RandomCode128B(std::mt19937& r) {
  std::string text(1, char(Uniform(r, 33, 126)));
  for (int n = Uniform(r, 0, 29); n > 0; --n) text += char(Uniform(r, 32, 126));
  return text;
}
std::string RandomCode128C(std::mt19937& r) {
  return Sprinkled(r, RandomDigits(r, Uniform(r, 1, 50)));
}
std::string RandomI2of5(std::mt19937& r) {
  // Five digits are padded to six, so the random inputs stay within what ZXing reads; shorter ones
  // come from the table.
  return Sprinkled(r, RandomDigits(r, Uniform(r, 5, 40)));
}
std::string RandomI2of5Mod10(std::mt19937& r) {
  return Sprinkled(r, RandomDigits(r, Uniform(r, 5, 40)));
}
std::string RandomCodabar(std::mt19937& r) {
  // The digits are listed twice, making 20 of the 30 entries; x, A, B and the space are there to
  // be dropped. A text of those alone leaves no data, which CodabarCase marks as not read by
  // ZXing.
  return RandomOf(r, "0123456789-$:/.+0123456789xAB ", Uniform(r, 1, 30));
}
std::string RandomPostnet(std::mt19937& r) {
  // The lengths 5, 9 and 11 appear twice, so they make up six of nine draws; 1, 3 and 20 try other
  // lengths.
  static constexpr int kLengths[] = {5, 9, 11, 5, 9, 11, 1, 3, 20};
  return Sprinkled(r, RandomDigits(r, kLengths[Uniform(r, 0, 8)]));
}
std::string RandomMsi(std::mt19937& r) { return Sprinkled(r, RandomDigits(r, Uniform(r, 1, 19))); }

// Main digits, then no add-on, an add-on, or a typed check digit and one.
std::string RandomEan(std::mt19937& r, int main) {
  std::string digits = RandomDigits(r, main);
  // These cases leave 1, 2, 5, 3 or 6 digits after the main ones, or none, matching the counts
  // EanCase tells apart. The check digit is random and so often wrong, which tests that it is
  // replaced.
  switch (Uniform(r, 0, 5)) {
    case 0: digits += RandomDigits(r, 1); break;
    case 1: digits += RandomDigits(r, 2); break;
    case 2: digits += RandomDigits(r, 5); break;
    case 3: digits += RandomDigits(r, 3); break;
    case 4: digits += RandomDigits(r, 6); break;
    default: break;
  }
  return Sprinkled(r, digits);
}
std::string RandomEan13(std::mt19937& r) { return RandomEan(r, 12); }
std::string RandomUpca(std::mt19937& r) { return RandomEan(r, 11); }
// Always 7 digits, as Ean8Case needs.
std::string RandomEan8(std::mt19937& r) { return Sprinkled(r, RandomDigits(r, 7)); }

// A UPC-E in one of its forms: six digits that are the zero-suppressed form
// of their UPC-A (a last digit 3 after a third digit of 3 to 9, 4 after a
// fourth that is not 0, 5 to 9 after a fifth that is not 0), maybe an add-on.
std::string RandomUpce(std::mt19937& r) {
  const std::string numberSystem = Uniform(r, 0, 1) ? "1" : "0";
  std::string six = RandomDigits(r, 5) + RandomDigits(r, 1);
  // Without these three repairs, shortening the UPC-A again could give another six. With number
  // system 0, 121453 expands to 01210000045, which the first rule in UpceCase shortens to 120451.
  if (six[5] == '3' && six[2] < '3') six[2] = char('3' + Uniform(r, 0, 6));
  if (six[5] == '4' && six[3] == '0') six[3] = char('1' + Uniform(r, 0, 8));
  if (six[5] >= '5' && six[4] == '0') six[4] = char('1' + Uniform(r, 0, 8));
  const std::string upca = UpceExpanded(numberSystem + six);
  const std::string check(1, Mod10Weighted31(upca));
  std::string main;
  switch (Uniform(r, 0, 3)) {
    // Six digits alone imply number system 0, so system 1 has to be written out.
    case 0: main = numberSystem == "0" ? six : numberSystem + six; break;
    case 1: main = numberSystem + six; break;
    case 2: main = numberSystem + "-" + six + "-" + check; break;
    default: main = upca + check; break;
  }
  const int addOn = Uniform(r, 0, 2);
  // The space is required: MainAndAddOn finds the add-on by it.
  return main + (addOn == 0 ? "" : " " + RandomDigits(r, addOn == 1 ? 2 : 5));
}

std::string RandomIsbn(std::mt19937& r) {
  std::string isbn;
  if (Uniform(r, 0, 1)) {
    isbn = RandomDigits(r, 9);
    isbn += Mod11Check(isbn);
  } else {
    isbn = (Uniform(r, 0, 1) ? "978" : "979") + RandomDigits(r, 9);
    isbn += Mod10Weighted31(isbn);
  }
  std::string typed = Uniform(r, 0, 1) ? "ISBN " : "";
  // Dashes fall at random before about a quarter of the later characters. No spaces are put in,
  // since MainAndAddOn could take a short last group for an add-on.
  for (size_t i = 0; i < isbn.size(); ++i)
    typed += (i > 0 && Uniform(r, 0, 3) == 0 ? "-" : "") + isbn.substr(i, 1);
  return typed + (Uniform(r, 0, 1) ? " " + RandomDigits(r, 5) : "");
}

std::string RandomIssn(std::mt19937& r) {
  const std::string seven = RandomDigits(r, 7);
  // The check here is the ISSN's own, which can be X; IssnCase ignores it and computes the EAN-13
  // one.
  return "ISSN " + seven.substr(0, 4) + "-" + seven.substr(4) + Mod11Check(seven) +
         (Uniform(r, 0, 1) ? " " + RandomDigits(r, 2) : "");
}

// Finds a function's entry by a linear search on its exact name. The result refers to static data,
// so it stays valid for the run.
const Data& DataOf(const std::string& function) {
  // Some literals are split after a hex escape because the escape takes every hex digit that
  // follows: unsplit, the digits of "0123" would become part of the byte before them.
  static const std::vector<std::pair<std::string, Data>> kData = {
      {"CODE39",
       {Code39Case,
        {"abc 12", "CODE 39", "  HELLO  ", "-.$/+%", "0", "WIKIPEDIA", std::string(100, 'W')},
        RandomCode39}},
      {"CODE39MOD43",
       {Code39Mod43Case, {"CODE 39", "a-b", "12#3", "Z3", "Z1", "#*5", "$/+%"}, RandomCode39Mod43}},
      {"CODE128",
       {Code128Case,
        {"1234",
         "12345",
         "1234567",
         "123",
         "00",
         "\tA",
         "\x01"
         "a",
         "  ",
         " 1234",
         "12  ab",
         "A\x7f"
         "B",
         "\t\t\t",
         "\xca"
         "0123",
         "\xca"
         "AB",
         "AB\xca"
         "CD",
         "Hello, World!",
         "0000000000",
         "~}|{`_^",
         "\xe9"
         "AB",
         "\x7f"
         "12345",
         std::string(40, 'x') + std::string(40, '7') + "\t" + std::string(40, 'Q')},
        RandomCode128}},
      {"CODE128A",
       {Code128ACase, {"ABC", " a b ", "a", "HELLO WORLD", "09:45", "_^]"}, RandomCode128A}},
      {"CODE128B", {Code128BCase, {"ABC", " a b ", "HI", "AB", "AAA", "~{|}"}, RandomCode128B}},
      {"CODE128C",
       {Code128CCase,
        {"123", "5", "00", "99", "A1", "1 2", "9595969798", std::string(200, '9')},
        RandomCode128C}},
      {"I2OF5",
       {I2of5Case,
        {"1234", "123", "1-23", "  12 34  ", "9999", "94", "5", "123456", "9493949596979899",
         std::string(200, '8')},
        RandomI2of5}},
      {"I2OF5MOD10",
       {I2of5Mod10Case, {"1234", "123", "7", "12345670", "ABC", "99999"}, RandomI2of5Mod10}},
      {"CODABAR",
       {CodabarCase,
        {"12.50$", "A123B", "C12D", "  12 34  ", "1", "-$:/.+", "abc"},
        RandomCodabar}},
      {"POSTNET", {nullptr, {"12345", "12345-6789", "19", "12345678901", "0"}, RandomPostnet}},
      {"MSI", {nullptr, {"1234", "123", "1526", "80523", "7", " 12-34 ", "0"}, RandomMsi}},
      {"EAN8",
       {Ean8Case,
        {"1234567", "123-4567", " 1 2 3 4 5 6 7 ", "5512345", "9999999", "0000000"},
        RandomEan8}},
      {"EAN13",
       {Ean13Case,
        {"1234567890128", "123456789012", "1-234567-89012-8", "1234567890121", "123456789012 12",
         "1234567890128 12", "123456789012-51234", "1234567890128 51234", "1234567890128999",
         "012345678901", "512345678901", "999999999999 99", "000000000000 00000"},
        RandomEan13}},
      {"UPCA",
       {UpcaCase,
        {"12345678901", "123456789012", "1-23456-78901-2", "123456789015", "12345678901 12",
         "12345678901-51234", "123456789012 51234", "123456789012345", "51234567890", "00000000000",
         "99999999999 99"},
        RandomUpca}},
      {"UPCE",
       {UpceCase,
        {"123456", "0123456", "01234565", "1123456", "012345000065", "012000004575", "045600000081",
         "045670000080", "000000", "999999", "1999999", "01234565 12", "123456 12345",
         "1654321 99"},
        RandomUpce}},
      {"ISBN",
       {IsbnCase,
        {"978-3-16-148410-0", "ISBN 0-306-40615-2", "0-8044-2957-X", "979-10-90636-07-1",
         "978-3-16-148410-0 51234", "ISBN 0-306-40615-2 90000"},
        RandomIsbn}},
      {"ISSN",
       {IssnCase,
        {"ISSN 0317-8471", "0317-8471 05", "2434-561X", "ISSN 2049-3630 99"},
        RandomIssn}},
  };
  for (const auto& [name, data] : kData)
    if (name == function) return data;
  // An unknown name gets an entry with null functions and an empty table, so CasesOf returns no
  // cases instead of failing.
  static const Data kNone = {};
  return kNone;
}

}  // namespace

const std::vector<Symbology>& Symbologies() {
  // Shared by EAN13, ISBN and ISSN, as the last two are drawn as EAN-13. The ean2 and ean5
  // settings let zbar report add-ons.
  static const std::vector<std::string> kEan13Zbar = {"ean13.enable", "ean2.enable", "ean5.enable"};
  static const std::vector<std::string> kUpcaZbar = {"ean13.enable", "upca.enable", "ean2.enable",
                                                     "ean5.enable"};
  // Without upce.enable zbar reports a UPC-E as the EAN-13 of its UPC-A.
  static const std::vector<std::string> kUpceZbar = {"upce.enable", "ean2.enable", "ean5.enable"};
  // Two digits is the shortest text the cases expect, such as "5" padded to "05", so the minimum
  // is lowered to that.
  static const std::vector<std::string> kItfZbar = {"i25.enable", "i25.min-length=2"};
  // Entries that leave out the last field get false for the leading quiet zone. Postnet and MSI
  // have empty decoder fields because they are checked with kZintBars. Codabar asks ZXing for the
  // start and stop characters, which CodabarCase includes in its text.
  static const std::vector<Symbology> kSymbologies = {
      {"CODE39",
       Check::kDecoders,
       "CODE-39",
       {"code39.enable"},
       "Code39",
       {"--formats", "Code39"},
       true},
      {"CODE39MOD43",
       Check::kDecoders,
       "CODE-39",
       {"code39.enable"},
       "Code39",
       {"--formats", "Code39"},
       true},
      {"CODE128",
       Check::kDecoders,
       "CODE-128",
       {"code128.enable"},
       "Code128",
       {"--formats", "Code128"}},
      {"CODE128A",
       Check::kDecoders,
       "CODE-128",
       {"code128.enable"},
       "Code128",
       {"--formats", "Code128"}},
      {"CODE128B",
       Check::kDecoders,
       "CODE-128",
       {"code128.enable"},
       "Code128",
       {"--formats", "Code128"}},
      {"CODE128C",
       Check::kDecoders,
       "CODE-128",
       {"code128.enable"},
       "Code128",
       {"--formats", "Code128"}},
      {"I2OF5", Check::kDecoders, "I2/5", kItfZbar, "ITF", {"--formats", "ITF"}},
      {"I2OF5MOD10", Check::kDecoders, "I2/5", kItfZbar, "ITF", {"--formats", "ITF"}},
      {"CODABAR",
       Check::kDecoders,
       "Codabar",
       {"codabar.enable", "codabar.min-length=1"},
       "Codabar",
       {"--formats", "Codabar", "--codabar-start-end"}},
      {"POSTNET", Check::kZintBars, "", {}, "", {}},
      {"MSI", Check::kZintBars, "", {}, "", {}},
      {"EAN8", Check::kDecoders, "EAN-8", {"ean8.enable"}, "EAN-8", {"--formats", "EAN-8"}, true},
      {"EAN13",
       Check::kDecoders,
       "EAN-13",
       kEan13Zbar,
       "EAN-13",
       {"--formats", "EAN-13", "--addons"}},
      {"UPCA", Check::kDecoders, "UPC-A", kUpcaZbar, "UPC-A", {"--formats", "UPC-A", "--addons"}},
      {"UPCE", Check::kDecoders, "UPC-E", kUpceZbar, "UPC-E", {"--formats", "UPC-E", "--addons"}},
      {"ISBN",
       Check::kDecoders,
       "EAN-13",
       kEan13Zbar,
       "EAN-13",
       {"--formats", "EAN-13", "--addons"}},
      {"ISSN",
       Check::kDecoders,
       "EAN-13",
       kEan13Zbar,
       "EAN-13",
       {"--formats", "EAN-13", "--addons"}},
  };
  return kSymbologies;
}

Case CaseOf(const Symbology& symbology, const std::string& input) {
  const Data& data = DataOf(symbology.function);
  return data.expect ? data.expect(input) : Case{input, "", "", "", true};
}

// The table inputs come first and draw nothing from the generator, so adding one does not change
// the random inputs a seed gives. A count of 0 or less leaves the table alone.
std::vector<Case> CasesOf(const Symbology& symbology, std::mt19937& random, int randomCount) {
  const Data& data = DataOf(symbology.function);
  std::vector<Case> cases;
  for (const std::string& input : data.table) cases.push_back(CaseOf(symbology, input));
  for (int i = 0; i < randomCount && data.random; ++i)
    cases.push_back(CaseOf(symbology, data.random(random)));
  return cases;
}

std::vector<Unscannable> UnscannableOf(const Symbology& symbology) {
  // A std::string, so that the comparisons below look at the text and not at the pointer.
  const std::string function = symbology.function;
  if (function == "CODE39")
    return {{"   ", Why::kNoData, "!! "},
            {"x*y", Why::kOutsideSet},
            {"a#b", Why::kOutsideSet},
            {"caf\xe9", Why::kOutsideSet}};
  if (function == "CODE128A")
    return {{" ", Why::kNoData, "\xcb\xc2\xce "},
            {"caf\xe9", Why::kOutsideSet},
            {"A\tB", Why::kOutsideSet}};
  if (function == "CODE128B")
    return {{" ", Why::kNoData, "\xcc!\xce "},
            {"caf\xe9", Why::kOutsideSet},
            {"A\tB", Why::kOutsideSet}};
  if (function == "CODE128C") return {{"abc", Why::kNoData, "\xcd\"\xce "}};
  if (function == "I2OF5") return {{"ABC", Why::kNoData, "\xcb\xcc "}};
  if (function == "EAN13")
    return {{"123", Why::kPartial}, {"1234567", Why::kPartial}, {"12345678901", Why::kPartial}};
  if (function == "UPCA")
    return {{"1", Why::kPartial}, {"12345", Why::kPartial}, {"abc", Why::kPartial}};
  return {};
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// Each character must be in kCode39Set, as a failed find would add npos to the sum;
// Code39Mod43Case filters first. "CODE 39" sums to 113, which leaves 27, so the check is R. An
// empty text gives "0".
char Mod43Char(const std::string& code39Text) {
  size_t sum = 0;
  for (char c : code39Text) sum += kCode39Set.find(c);
  return kCode39Set[sum % 43];
}

char Mod10Weighted31(const std::string& digits) {
  int sum = 0, weight = 3;
  // Goes from the right so that the last digit weighs 3 whatever the length; 4 - weight swaps 3
  // and 1. The test i-- > 0 lets the unsigned index stop after 0 and skips an empty text.
  for (size_t i = digits.size(); i-- > 0; weight = 4 - weight) sum += (digits[i] - '0') * weight;
  // The outer modulo turns 10 into 0: "1234567" sums to 60, giving 10 - 0 and so check 0.
  return char('0' + (10 - sum % 10) % 10);
}

char Mod11Check(const std::string& digits) {
  int sum = 0;
  // The first weight is one more than the length: 10 for the nine digits of an ISBN-10, 8 for the
  // seven of an ISSN. 030640615 sums to 130, which leaves 9, so the check is 2.
  for (size_t i = 0; i < digits.size(); ++i) sum += int(digits.size() + 1 - i) * (digits[i] - '0');
  const int check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : char('0' + check);
}

// ISO/IEC 15420: the last of the six tells where the zeros go.
std::string UpceExpanded(const std::string& n) {
  // The input must have 7 digits, number system first, because d[5] is read without a test. Every
  // branch returns 11 digits: 0124570 gives 01200000457 and 0123456 gives 01234500006.
  const std::string d = n.substr(1);
  switch (d[5]) {
    case '0':
    case '1':
    case '2': return n.substr(0, 1) + d.substr(0, 2) + d[5] + "0000" + d.substr(2, 3);
    case '3': return n.substr(0, 1) + d.substr(0, 3) + "00000" + d.substr(3, 2);
    case '4': return n.substr(0, 1) + d.substr(0, 4) + "00000" + d[4];
    default: return n.substr(0, 1) + d.substr(0, 5) + "0000" + d[5];
  }
}

// The digits are unweighted, and the check brings their sum to a multiple of 10: "12345" sums to
// 15, so it is 5.
char PostnetCheck(const std::string& digits) {
  int sum = 0;
  for (char digit : digits) sum += digit - '0';
  return char('0' + (10 - sum % 10) % 10);
}

}  // namespace barfont::scan
