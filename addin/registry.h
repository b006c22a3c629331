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

#include "barfont/addin.h"
#include "encoders/code128/code128.h"
#include "encoders/code128/gs1_128.h"
#include "encoders/code128/gs1_digital_link.h"
#include "encoders/code39/code39.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/registry_shims.h"
#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "encoders/matrix/matrix.h"
#include "encoders/numeric/numeric.h"
#include "text/ascii.h"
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
  kLinear,  // a FontString of at most 255 bytes (or plain text), through the row's writers
  // A 2D symbol: lines of glyphs, up to matrix::kFontStringBytes, of UTF-8
  // text, written by matrix::Encode (encoders/matrix/, over libzint, which
  // the extension and the command link and the legacy library does not);
  // the row has no writers.
  kMatrix,
};

// A function's result that may be longer than a FontString, or that takes
// optional arguments: writes the result of `input` and the optional
// arguments' texts, in their order (nullptr for one left out), into
// `result` of kLongResultBytes; the empty text for a refusal.
inline constexpr size_t kLongResultBytes = 1024;
using LongWriter = const char* (*)(const char* input, std::span<const char* const> optional,
                                   char* result);
static_assert(kDigitalLinkBytes <= kLongResultBytes);

struct FunctionRow {
  const char* hostName;  // upper case: the name in Calc, the UNO method, the command's FUNCTION
  // The legacy catalogue's exported name and entry point; nullptr for a
  // function only the extension and the command offer.
  const char* entryName;
  EntryFunction entryPoint;
  const char* description;  // of the result
  std::array<Argument, kMaxArguments> arguments;
  // The FontString of a non-empty input, as the entry point writes it.
  FontStringWriter write;
  // The same FontString without a word on standard output: the extension's
  // and the command's.
  FontStringWriter writeQuietly;
  // Why writeQuietly's last call gave the empty text; nullptr where the
  // encoder does not say.
  const char* (*refusal)();
  // The data the last FontString of writeQuietly carries, which a reading is
  // compared with in place of the typed text; nullptr where that is the
  // typed text.
  const char* (*carried)();
  // Id of the font family that draws the FontStrings; empty for a function
  // whose result is plain text (a URI), drawn by no barcode font.
  std::string_view glyphFamily;
  TypedRules typed;
  // The extension's refusal of a text, beyond the symbology's: why its
  // barcode would carry less than the text holds, or nothing of it, and why
  // writeQuietly gives it no barcode at all; nullptr when the barcode
  // carries it, and nullptr here where the function has no such rule.
  // Called under the same lock as writeQuietly; the legacy entry points and
  // the command never call it.
  const char* (*cellRefusal)(const char* input) = nullptr;
  FunctionKind kind = FunctionKind::kLinear;
  // A linear function of an optional second argument: its FontString of the
  // text and that argument as a text ("" when left out), which the
  // extension and the command call in place of writeQuietly when the
  // argument is given.
  const char* (*writeWithOption)(const char* input, const char* option, char* fontString) = nullptr;
  matrix::Function matrixFunction = {};  // kMatrix: what matrix::Encode makes
  // The whole result with the optional arguments, which the extension
  // returns; nullptr where `writeQuietly` gives it.
  LongWriter writeLong = nullptr;
  // For a plain-text result: the result turned back into the function's
  // input (--read); nullptr for the others.
  FontStringWriter readBack = nullptr;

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
          .description = description,
          .arguments = {text, options[0], options[1]},
          .write = nullptr,
          .writeQuietly = nullptr,
          .refusal = nullptr,
          .carried = nullptr,
          .glyphFamily = "matrix",
          .typed = {},
          .kind = FunctionKind::kMatrix,
          .matrixFunction = function};
}

constexpr FunctionRow Legacy(const char* entryName, EntryFunction entryPoint, const char* hostName,
                             const char* description, FontStringWriter write,
                             std::string_view glyphFamily, TypedRules typed,
                             Argument argument = kInputData) {
  return {hostName, entryName, entryPoint, description, {argument}, write,
          write,    nullptr,   nullptr,    glyphFamily, typed};
}

constexpr FunctionRow WithCellRefusal(FunctionRow row, const char* (*cellRefusal)(const char*)) {
  row.cellRefusal = cellRefusal;
  return row;
}

// A text without a digit gives a digit function's barcode of no data (with
// its check digit, or its padding "0", as though it were data).
inline const char* NoDigit(const char* input) {
  for (; *input != '\0'; ++input)
    if (IsDigit(*input)) return nullptr;
  return "the text holds no digit";
}

#define BARFONT_LEGACY(entry) #entry, entry

}  // namespace registry_detail

// The legacy catalogue's rows come first, in its order. The host-side names
// are upper case: the host matches a typed formula against them exactly and
// looks them up again in upper case when it evaluates the formula.
inline constexpr FunctionRow kFunctions[] = {
    registry_detail::Legacy(BARFONT_LEGACY(soCode39), "CODE39", "Encoded Data For Code39",
                            WriteCode39, "code39", {.lowerCase = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode39mod43), "CODE39MOD43",
                            "Encoded Data For Code39mod43", WriteCode39Mod43, "code39",
                            {.lowerCase = true, .checkCharacters = 1}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128), "CODE128", "Encoded Data For Code128",
                            WriteCode128Auto, "code128", {.fnc1 = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128A), "CODE128A", "Encoded Data For Code128A",
                            WriteCode128A, "code128", {.fnc1 = true}),
    registry_detail::Legacy(BARFONT_LEGACY(soCode128B), "CODE128B", "Encoded Data For Code128B",
                            WriteCode128B, "code128", {.fnc1 = true}),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soCode128C), "CODE128C", "Encoded Data For Code128C",
                                WriteCode128C, "code128", registry_detail::kDigits),
        registry_detail::NoDigit),
    registry_detail::Legacy(BARFONT_LEGACY(soCodabar), "CODABAR", "Data Formatted for Codabar",
                            WriteCodabar, "codabar", {.startAndStop = true},
                            {"Data To Be Encoded", "Data To Be Encoded"}),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soI2of5), "I2OF5",
                                "Encoded Data For Interleaved 2 of 5", WriteI2of5, "i2of5",
                                registry_detail::kDigits),
        registry_detail::NoDigit),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soI2of5mod10), "I2OF5MOD10",
                                "Encoded Data For Interleaved 2 of 5 mod 10", WriteI2of5Mod10,
                                "i2of5", registry_detail::kDigitsAndCheck),
        registry_detail::NoDigit),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soPostnet), "POSTNET", "Encoded Data For Postnet",
                                WritePostnet, "postnet", registry_detail::kDigitsAndCheck),
        registry_detail::NoDigit),
    // EAN-8 alone refuses with a message on standard output; the extension
    // and the command report the refusal their own way.
    {.hostName = "EAN8",
     .entryName = "soEAN8",
     .entryPoint = soEAN8,
     .description = "Encoded Data For EAN 8.  Must be 7 digits.",
     .arguments = {{{"Input Data", "Data To Be Encoded.  Must be 7 digits."}}},
     .write = WriteEAN8,
     .writeQuietly = WriteEAN8WithoutMessage,
     .refusal = nullptr,
     .carried = nullptr,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigitsAndCheck,
     .cellRefusal = registry_shims::EAN8ShortfallText},
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soEAN13), "EAN13", "Encoded Data For EAN 13",
                                WriteEAN13, "eanupc", registry_detail::kDigitsAndCheck),
        registry_shims::EAN13ShortfallText),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soUPCA), "UPCA", "Encoded Data For UPCa", WriteUPCA,
                                "eanupc", registry_detail::kDigitsAndCheck),
        registry_shims::UPCAShortfallText),
    registry_detail::WithCellRefusal(
        registry_detail::Legacy(BARFONT_LEGACY(soMSI), "MSI", "Encoded Data For MSI", WriteMSI,
                                "msi", registry_detail::kDigitsAndCheck),
        registry_detail::NoDigit),

    {.hostName = "GS1128",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "GS1-128 of element strings such as (01)09501101530003(10)AB1",
     .arguments = {{{"Element strings",
                     "(AI)data(AI)data..., such as (01)09501101530003(17)150119(10)AB-123"}}},
     .write = WriteGs1128,
     .writeQuietly = WriteGs1128,
     .refusal = Gs1128Refusal,
     .carried = Gs1128Carried,
     .glyphFamily = "code128",
     .typed = {.fnc1 = true}},

    // UPC-E and the EAN-13 of ISBN and ISSN: identifiers, refused with the
    // reason rather than mended; the reading is compared with the digits
    // the barcode carries.
    {.hostName = "UPCE",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "UPC-E of 6, 7 or 8 digits or of a zero-suppressible UPC-A, and an add-on",
     .arguments = {{{"Input Data",
                     "6 digits, 7 (number system 0 or 1 first), 8 (with the check"
                     " digit) or a 12-digit UPC-A; then maybe 2 or 5 add-on digits"}}},
     .write = registry_shims::WriteUPCE,
     .writeQuietly = registry_shims::WriteUPCE,
     .refusal = registry_shims::UPCERefusal,
     .carried = registry_shims::UPCECarried,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits},
    {.hostName = "ISBN",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "EAN-13 of an ISBN-13 or ISBN-10, and a price add-on",
     .arguments = {{{"ISBN", "Such as ISBN 978-3-16-148410-0 or 0-306-40615-2; then maybe a space"
                             " and a 5-digit price add-on"}}},
     .write = registry_shims::WriteISBN,
     .writeQuietly = registry_shims::WriteISBN,
     .refusal = registry_shims::BookNumberRefusal,
     .carried = registry_shims::BookNumberCarried,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits},
    {.hostName = "ISSN",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "EAN-13 of an ISSN (977), and an issue add-on",
     .arguments = {{{"ISSN", "Such as ISSN 0317-8471; then maybe a space and a 2-digit issue"
                             " add-on"},
                    {"Variant", "Optional: the 2-digit sequence variant (by default 00)", true}}},
     .write = registry_shims::WriteISSN,
     .writeQuietly = registry_shims::WriteISSN,
     .refusal = registry_shims::BookNumberRefusal,
     .carried = registry_shims::BookNumberCarried,
     .glyphFamily = "eanupc",
     .typed = registry_detail::kDigits,
     .writeWithOption = registry_shims::WriteISSNVariant},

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
     .description = "GS1 Digital Link URI of element strings such as (01)09520123456788(10)ABC1",
     .arguments = {{{"Element strings",
                     "(AI)data(AI)data..., one AI a primary key such as (01), (00) or (414)"},
                    {"Stem",
                     "Where the URI starts, such as https://example.com/id; "
                     "https://id.gs1.org when left out",
                     true}}},
     .write = WriteGs1DigitalLinkText,
     .writeQuietly = WriteGs1DigitalLinkText,
     .refusal = Gs1DigitalLinkRefusal,
     .carried = nullptr,
     .glyphFamily = "",
     .typed = {},
     .writeLong = WriteGs1DigitalLinkWithStem,
     .readBack = ReadGs1DigitalLinkText},

    // ITF-14 and the Intelligent Mail barcode. IMB's routing code, when
    // given, follows the tracking code after a space in the text its writer
    // takes; the extension joins its two arguments so.
    {.hostName = "ITF14",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "ITF-14 of a GTIN-14, with bearer bars, for the font barfont ITF-14",
     .arguments = {{{"GTIN",
                     "13 digits (the check digit is added) or 14 (the check digit is checked)"}}},
     .write = registry_shims::WriteItf14,
     .writeQuietly = registry_shims::WriteItf14,
     .refusal = registry_shims::Itf14Refusal,
     .carried = registry_shims::Itf14Carried,
     .glyphFamily = "itf14",
     .typed = registry_detail::kDigits},
    {.hostName = "IMB",
     .entryName = nullptr,
     .entryPoint = nullptr,
     .description = "USPS Intelligent Mail barcode, for the font barfont Intelligent Mail",
     .arguments =
         {{{"Tracking code", "20 digits: barcode ID, service type, mailer ID and serial number"},
           {"Routing code", "Optional: the delivery point ZIP code, 5, 9 or 11 digits", true}}},
     .write = WriteImb,
     .writeQuietly = WriteImb,
     .refusal = ImbRefusal,
     .carried = nullptr,
     .glyphFamily = "imb",
     .typed = registry_detail::kDigits},
};

#undef BARFONT_LEGACY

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
    // A linear function's FontString takes at most one option, which goes to
    // its writeWithOption (a function's address is no constant expression in
    // every build, so that it is there is a test's to check).
    if (row.kind == FunctionKind::kLinear && !row.GivesPlainText() && row.Arguments().size() > 2)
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
