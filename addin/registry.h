// Every worksheet function barfont offers, one row each: the legacy
// catalogue's, which have an exported entry point, then those that only the
// extension and the command offer. The legacy catalogue and its entry points,
// the extension's UNO methods (its IDL is generated from this table), the
// command, the fuzzers and the benchmarks all read it; adding a function is
// adding a row and its encoder.
//
// The legacy library reads the table at compile time only: it never refers
// to kFunctions at run time, so that no encoder of a row outside its
// catalogue is linked into it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "addin/row_encoders.h"
#include "barfont/addin.h"
#include "encoders/code128/code128.h"
#include "encoders/code39/code39.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/gs1/gs1_128.h"
#include "encoders/gs1/gs1_digital_link.h"
#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "encoders/matrix/matrix.h"
#include "encoders/numeric/numeric.h"
#include "text/ascii.h"
#include "text/encoding.h"
#include "text/font_string_writer.h"

namespace barfont {

// An exported entry point of the legacy catalogue: writes the FontString of
// `input` into the host's 256-byte `result`.
using EntryFunction = void (*)(char* result, const char* input);

// What may differ between a function's typed text and what a scanner reads
// from its barcode without the command warning. Spaces at the ends of the
// typed text may always.
struct TypedRules {
  bool separators = false;    // " ", "-", "." and "/" between the digits
  bool lowerCase = false;     // "a" to "z" for "A" to "Z"
  bool fnc1 = false;          // byte 202 typed for FNC1: first, the GS1 mark; later, GS
  int checkCharacters = 0;    // the function adds these at the end of the main symbol
  bool startAndStop = false;  // the reading holds the start and stop characters
};

struct Argument {
  const char* name;
  const char* description;
  // May be left out (the 2D functions' options, a Digital Link's stem): the
  // extension's IDL takes it as `any`. Optional arguments come after the
  // others.
  bool optional = false;
};

// The text and a 2D function's two options.
inline constexpr size_t kMaxArguments = 1 + matrix::kMaxOptions;

enum class FunctionKind : uint8_t {
  kLinear,  // one Encoding a call, through the row's encoder
  // A 2D symbol: lines of glyphs, up to matrix::kFontStringBytes, of UTF-8
  // text, written by matrix::Encode (encoders/matrix/, over libzint, which
  // the extension and the command link and the legacy library does not);
  // the row has no encoder.
  kMatrix,
};

static_assert(kDigitalLinkBytes <= kEncodingBytes);

struct FunctionRow {
  const char* hostName;  // upper case: the name in Calc, the UNO method, the command's FUNCTION
  // The legacy catalogue's exported name and entry point, and the writer the
  // entry point runs into the host's buffer; nullptr for a function only the
  // extension and the command offer.
  const char* entryName;
  EntryFunction entryPoint;
  FontStringWriter legacyWrite;
  // What the entry point prints on standard output, with no line end, when
  // legacyWrite refuses a text (EAN-8's message); nullptr for nothing.
  const char* legacyRefusalMessage;
  const char* description;  // of the result
  std::array<Argument, kMaxArguments> arguments;
  // The result of a non-empty text and of the row's option (its second
  // argument, nullptr when it has none or it was left out): the FontString,
  // or the refusal with its reason, and what the barcode carries. The
  // extension, the command, the fuzzers and the benchmarks call it; it
  // prints nothing and keeps nothing between calls. nullptr for a 2D row.
  Encoder encode;
  // Id of the font family that draws the FontStrings; empty for a function
  // whose result is plain text (a URI), drawn by no barcode font.
  std::string_view glyphFamily;
  TypedRules typed;
  FunctionKind kind = FunctionKind::kLinear;
  // The extension's method takes the strict argument after the row's own
  // (every linear function of a barcode font but IMB, which carries its
  // digits as typed or refuses them).
  bool takesStrict = true;
  // The option is read as a part of the text, after it and a space (IMB's
  // routing code after its tracking code).
  bool optionAfterText = false;
  matrix::Function matrixFunction = {};  // kMatrix: what matrix::Encode makes
  // For a plain-text result: the result turned back into the function's
  // input (--read); nullptr for the others.
  Encoder readBack = nullptr;

  constexpr bool InLegacyCatalogue() const { return entryName != nullptr; }
  constexpr bool GivesPlainText() const { return glyphFamily.empty(); }
  constexpr size_t RequiredArguments() const {
    size_t count = 0;
    for (const Argument& argument : Arguments()) count += !argument.optional;
    return count;
  }
  constexpr std::span<const Argument> Arguments() const {
    size_t count = 0;
    while (count < arguments.size() && arguments[count].name != nullptr) ++count;
    return {arguments.data(), count};
  }
};

namespace registry_detail {

inline constexpr Argument kInputData = {"Input Data", "Data To Be Encoded"};
inline constexpr TypedRules kDigits = {.separators = true};
inline constexpr TypedRules kDigitsAndCheck = {.separators = true, .checkCharacters = 1};

inline constexpr Argument kText = {"Text", "The text to encode, any Unicode, carried as UTF-8"};
inline constexpr Argument kElementStrings = {
    "Element strings", "(AI)data(AI)data..., such as (01)09506000134352(10)AB-123"};
inline constexpr Argument kQrLevel = {
    "Error correction", "Optional: L, M, Q or H (by default the highest that fits the version)",
    true};
inline constexpr Argument kQrVersion = {
    "Version", "Optional: 1 to 40 (by default the smallest that holds the text)", true};
inline constexpr Argument kDataMatrixSize = {
    "Size", "Optional: rows x columns, such as 24x24 or 16x48 (by default the smallest square)",
    true};
inline constexpr Argument kAztecLevel = {
    "Error correction", "Optional: percent of the symbol, 10, 23, 36 or 50 (by default 23)", true};

// A 2D function's row: its text and options, drawn in the matrix font.
constexpr FunctionRow Matrix(const char* hostName, const char* description,
                             matrix::Function function, Argument text,
                             std::array<Argument, matrix::kMaxOptions> options) {
  return {.hostName = hostName,
          .entryName = nullptr,
          .entryPoint = nullptr,
          .legacyWrite = nullptr,
          .legacyRefusalMessage = nullptr,
          .description = description,
          .arguments = {text, options[0], options[1]},
          .encode = nullptr,
          .glyphFamily = "matrix",
          .typed = {},
          .kind = FunctionKind::kMatrix,
          .takesStrict = false,
          .matrixFunction = function};
}

// A legacy row: its entry point's writer, and the extension's and the
// command's encoder of it.
constexpr FunctionRow Legacy(const char* entryName, EntryFunction entryPoint,
                             FontStringWriter write, Encoder encode, const char* hostName,
                             const char* description, std::string_view glyphFamily,
                             TypedRules typed, Argument argument = kInputData) {
  return {.hostName = hostName,
          .entryName = entryName,
          .entryPoint = entryPoint,
          .legacyWrite = write,
          .legacyRefusalMessage = nullptr,
          .description = description,
          .arguments = {argument},
          .encode = encode,
          .glyphFamily = glyphFamily,
          .typed = typed};
}

constexpr FunctionRow WithRefusalMessage(FunctionRow row, const char* message) {
  row.legacyRefusalMessage = message;
  return row;
}

// The entry point's name and address, its writer, and the encoder of that
// writer (with the extension's rule of the typed text).
#define BARFONT_LEGACY(entry, write) #entry, entry, write, row_encoders::OfWriter < write>
#define BARFONT_LEGACY_RULE(entry, write, rule) \
#entry, entry, write, row_encoders::OfWriter < write, rule>

}  // namespace registry_detail

// The legacy catalogue's rows come first, in its order. The host-side names
// are upper case: the host matches a typed formula against them exactly and
// looks them up again in upper case when it evaluates the formula.
inline constexpr FunctionRow kFunctions[] = {
    registry_detail::Legacy(BARFONT_LEGACY(soCode39, WriteCode39), "CODE39",
                            "Encoded Data For Code39", "code39", {.lowerCase = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode39mod43, WriteCode39Mod43), "CODE39MOD43",
                            "Encoded Data For Code39mod43", "code39",
                            {.lowerCase = true, .checkCharacters = 1}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128, WriteCode128Auto), "CODE128",
                            "Encoded Data For Code128", "code128", {.fnc1 = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128A, WriteCode128A), "CODE128A",
                            "Encoded Data For Code128A", "code128", {.fnc1 = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128B, WriteCode128B), "CODE128B",
                            "Encoded Data For Code128B", "code128", {.fnc1 = true}),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soCode128C, WriteCode128C, row_encoders::NoDigit),
                            "CODE128C", "Encoded Data For Code128C", "code128",
                            registry_detail::kDigits),
    registry_detail::Legacy(BARFONT_LEGACY(soCodabar, WriteCodabar), "CODABAR",
                            "Data Formatted for Codabar", "codabar", {.startAndStop = true},
                            {"Data To Be Encoded", "Data To Be Encoded"}),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soI2of5, WriteI2of5, row_encoders::NoDigit),
                            "I2OF5", "Encoded Data For Interleaved 2 of 5", "i2of5",
                            registry_detail::kDigits),
    registry_detail::Legacy(
        BARFONT_LEGACY_RULE(soI2of5mod10, WriteI2of5Mod10, row_encoders::NoDigit), "I2OF5MOD10",
        "Encoded Data For Interleaved 2 of 5 mod 10", "i2of5", registry_detail::kDigitsAndCheck),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soPostnet, WritePostnet, row_encoders::NoDigit),
                            "POSTNET", "Encoded Data For Postnet", "postnet",
                            registry_detail::kDigitsAndCheck),
    // EAN-8 alone refuses with a message on standard output; the extension
    // and the command report the refusal their own way.
    registry_detail::WithRefusalMessage(
        registry_detail::Legacy(BARFONT_LEGACY_RULE(soEAN8, WriteEAN8, EAN8Shortfall), "EAN8",
                                "Encoded Data For EAN 8.  Must be 7 digits.", "eanupc",
                                registry_detail::kDigitsAndCheck,
                                {"Input Data", "Data To Be Encoded.  Must be 7 digits."}),
        "Cannot process; you MUST enter a 7 digit NUMBER for this type of barcode. "
        "Do not use any spaces or dashes."),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soEAN13, WriteEAN13, EAN13Shortfall), "EAN13",
                            "Encoded Data For EAN 13", "eanupc", registry_detail::kDigitsAndCheck),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soUPCA, WriteUPCA, UPCAShortfall), "UPCA",
                            "Encoded Data For UPCa", "eanupc", registry_detail::kDigitsAndCheck),
    registry_detail::Legacy(BARFONT_LEGACY_RULE(soMSI, WriteMSI, row_encoders::NoDigit), "MSI",
                            "Encoded Data For MSI", "msi", registry_detail::kDigitsAndCheck),

    {.hostName = "GS1128",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "GS1-128 of element strings such as (01)09501101530003(10)AB1",
     .arguments = {{{"Element strings",
                     "(AI)data(AI)data..., such as (01)09501101530003(17)150119(10)AB-123"}}},
     .encode = EncodeGs1128,
     .glyphFamily = "code128",
     .typed = {.fnc1 = true}},

    // UPC-E and the EAN-13 of ISBN and ISSN: identifiers, refused with the
    // reason rather than mended; the reading is compared with the digits
    // the barcode carries.
    {.hostName = "UPCE",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "UPC-E of 6, 7 or 8 digits or of a zero-suppressible UPC-A, and an add-on",
     .arguments = {{{"Input Data",
                     "6 digits, 7 (number system 0 or 1 first), 8 (with the check"
                     " digit) or a 12-digit UPC-A; then maybe 2 or 5 add-on digits"}}},
     .encode = EncodeUPCE,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits},
    {.hostName = "ISBN",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "EAN-13 of an ISBN-13 or ISBN-10, and a price add-on",
     .arguments = {{{"ISBN", "Such as ISBN 978-3-16-148410-0 or 0-306-40615-2; then maybe a space"
                             " and a 5-digit price add-on"}}},
     .encode = EncodeISBN,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits},
    {.hostName = "ISSN",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "EAN-13 of an ISSN (977), and an issue add-on",
     .arguments = {{{"ISSN", "Such as ISSN 0317-8471; then maybe a space and a 2-digit issue"
                             " add-on"},
                    {"Variant", "Optional: the 2-digit sequence variant (by default 00)", true}}},
     .encode = EncodeISSN,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits},

    // The 2D symbols. In Calc the cell needs wrap off and a row of the lines
    // times the font size.
    registry_detail::Matrix("QRCODE", "QR Code of text, as lines for the font barfont Matrix",
                            matrix::Function::kQrCode, registry_detail::kText,
                            {registry_detail::kQrLevel, registry_detail::kQrVersion}),
    registry_detail::Matrix(
        "DATAMATRIX", "Data Matrix ECC 200 of text, as lines for the font barfont Matrix",
        matrix::Function::kDataMatrix, registry_detail::kText, {registry_detail::kDataMatrixSize}),
    registry_detail::Matrix("AZTEC", "Aztec Code of text, as lines for the font barfont Matrix",
                            matrix::Function::kAztec, registry_detail::kText,
                            {registry_detail::kAztecLevel}),
    registry_detail::Matrix("GS1QRCODE",
                            "GS1 QR Code of element strings, as lines for the font barfont Matrix",
                            matrix::Function::kGs1QrCode, registry_detail::kElementStrings,
                            {registry_detail::kQrLevel, registry_detail::kQrVersion}),
    registry_detail::Matrix(
        "GS1DATAMATRIX", "GS1 Data Matrix of element strings, as lines for the font barfont Matrix",
        matrix::Function::kGs1DataMatrix, registry_detail::kElementStrings,
        {registry_detail::kDataMatrixSize}),

    {.hostName = "GS1DIGITALLINK",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "GS1 Digital Link URI of element strings such as (01)09520123456788(10)ABC1",
     .arguments = {{{"Element strings",
                     "(AI)data(AI)data..., one AI a primary key such as (01), (00) or (414)"},
                    {"Stem",
                     "Where the URI starts, such as https://example.com/id; "
                     "https://id.gs1.org when left out",
                     true}}},
     .encode = EncodeGs1DigitalLink,
     .glyphFamily = "",
     .typed = {},
     .takesStrict = false,
     .readBack = ReadGs1DigitalLinkBack},

    // ITF-14 and the Intelligent Mail barcode. IMB's routing code, its
    // option, follows the tracking code after a space in the text its
    // writer takes.
    {.hostName = "ITF14",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "ITF-14 of a GTIN-14, with bearer bars, for the font barfont ITF-14",
     .arguments = {{{"GTIN",
                     "13 digits (the check digit is added) or 14 (the check digit is checked)"}}},
     .encode = EncodeItf14,
     .glyphFamily = "itf14",
     .typed = registry_detail::kDigits},
    {.hostName = "IMB",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .legacyWrite = nullptr,
     .legacyRefusalMessage = nullptr,
     .description = "USPS Intelligent Mail barcode, for the font barfont Intelligent Mail",
     .arguments =
         {{{"Tracking code", "20 digits: barcode ID, service type, mailer ID and serial number"},
           {"Routing code", "Optional: the delivery point ZIP code, 5, 9 or 11 digits", true}}},
     .encode = EncodeImb,
     .glyphFamily = "imb",
     .typed = registry_detail::kDigits,
     .takesStrict = false,
     .optionAfterText = true},
};
#undef BARFONT_LEGACY
#undef BARFONT_LEGACY_RULE

constexpr size_t LegacyFunctionCount() {
  size_t count = 0;
  for (const FunctionRow& row : kFunctions) count += row.InLegacyCatalogue() ? 1 : 0;
  return count;
}

namespace registry_detail {

// The legacy rows first and together, each with one argument; no 2D row
// among them; optional arguments only after the text; every host name upper
// case and no two alike in any case.
constexpr bool RowsAreWellFormed() {
  bool legacy = true;
  for (size_t i = 0; i < std::size(kFunctions); ++i) {
    const FunctionRow& row = kFunctions[i];
    if (row.InLegacyCatalogue() && (!legacy || row.Arguments().size() != 1)) return false;
    legacy = row.InLegacyCatalogue();
    if (row.Arguments().empty()) return false;
    if (row.kind == FunctionKind::kMatrix && row.InLegacyCatalogue()) return false;
    // A linear function takes at most one option, its encoder's.
    if (row.kind == FunctionKind::kLinear && row.Arguments().size() > 2) return false;
    // The strict argument compares a barcode's reading with the text: no 2D
    // symbol or plain-text result takes it.
    if ((row.kind == FunctionKind::kMatrix || row.GivesPlainText()) && row.takesStrict)
      return false;
    // Optional arguments after the others; a plain-text result not in the
    // legacy catalogue.
    for (size_t a = 0; a < row.Arguments().size(); ++a)
      if (row.Arguments()[a].optional != (a >= row.RequiredArguments())) return false;
    if (row.GivesPlainText() && row.InLegacyCatalogue()) return false;
    for (const char c : std::string_view(row.hostName))
      if (ToUpperAscii(c) != c) return false;
    for (size_t j = 0; j < i; ++j)
      if (SameIgnoringCase(kFunctions[j].hostName, row.hostName)) return false;
  }
  return true;
}
static_assert(RowsAreWellFormed());

}  // namespace registry_detail

static_assert(LegacyFunctionCount() == BARFONT_FUNCTION_COUNT,
              "BARFONT_FUNCTION_COUNT counts the registry's legacy rows");

// The legacy row at catalogue index `index`: the legacy rows come first.
constexpr const FunctionRow& LegacyRow(size_t index) { return kFunctions[index]; }

// The row of that host name, in any case, or nullptr.
const FunctionRow* FindFunction(std::string_view hostName);

// The entry points' contract, for every function: an empty input gives the
// empty text (the host's ResultBuffer is not initialised, and it reads the
// cell's text from it after the call), any other the writer's FontString.
inline void WriteResult(FontStringWriter write, const char* input, char* result) {
  if (input[0] == '\0') {
    result[0] = '\0';
    return;
  }
  write(input, result);
}

}  // namespace barfont
