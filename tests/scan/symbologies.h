// What each worksheet function's barcode must scan as: the test's own reading
// of the symbologies, written apart from the encoders, and the data it feeds
// them: a table of chosen cases and random data.
#pragma once

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace barfont::scan {

struct Case {
  std::string input;       // the cell's text (8-bit)
  std::string zbar;        // the main symbol's text as zbar reports it
  std::string zxing;       // the whole text as the ZXing reader reports it
  std::string addOn;       // the EAN-2 or EAN-5 digits zbar reports apart, or ""
  bool zxingReads = true;  // false below ZXing's fixed minimum length
  bool zbarReads = true;   // false for a UPC-E of number system 1, which zbar does not read
};

// A FontString no scanner can read, and why.
enum class Why {
  kNoData,      // nothing left to encode: the frame alone (zbar reads some as "")
  kOutsideSet,  // a byte stands for no character of the symbology
  kPartial,     // too few digits for the whole symbol
};

struct Unscannable {
  std::string input;
  Why why;
  std::string frame = "";  // kNoData: the FontString, frame and check alone
};

enum class Check { kDecoders, kZintBars };

struct Symbology {
  const char* function;  // host name
  Check check;
  const char* zbarType;
  std::vector<std::string> zbarSettings;
  const char* zxingFormat;
  std::vector<std::string> zxingOptions;
  // The start glyph also closes the symbol, so it holds no quiet zone; the
  // page around the text gives it.
  bool pageGivesLeadingQuietZone = false;
};

const std::vector<Symbology>& Symbologies();

// For test names and messages.
inline void PrintTo(const Symbology& symbology, std::ostream* out) { *out << symbology.function; }

// The chosen cases of a function followed by `randomCount` random ones.
std::vector<Case> CasesOf(const Symbology& symbology, std::mt19937& random, int randomCount);

// What the decoders must read for one input (Postnet and MSI: the input alone).
Case CaseOf(const Symbology& symbology, const std::string& input);

// Inputs whose FontStrings are incomplete or hold characters the symbology
// cannot draw, by design.
std::vector<Unscannable> UnscannableOf(const Symbology& symbology);

// The digits of a text, in order.
std::string DigitsOf(const std::string& text);

// Check digits, computed here from the symbology standards.
char Mod43Char(const std::string& code39Text);
char Mod10Weighted31(const std::string& digits);  // I2of5, EAN/UPC: 3 on the last digit
char PostnetCheck(const std::string& digits);
char Mod11Check(const std::string& digits);  // ISBN-10, ISSN: weights down to 2, "X" for 10

// The UPC-A data digits (11) of a UPC-E's number system and six digits.
std::string UpceExpanded(const std::string& numberSystemAndSix);

}  // namespace barfont::scan
