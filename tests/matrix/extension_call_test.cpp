// The extension's 2D methods: Calc's text and optional arguments (void,
// numbers, texts) to the encoder, its FontString back with its line feeds,
// and every refusal an IllegalArgumentException.
#include <gtest/gtest.h>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <rtl/ref.hxx>

#include <string>
#include <vector>

#include "extension/barcodes.h"
#include "extension/call.h"

namespace barfont::extension {
namespace {

using css::uno::Any;

// The expected FontString, taken straight from the encoder, so these tests check only the way
// through the extension. The string is a copy, because the next call writes over the same static
// buffer.
std::string Encoded(matrix::Function function, std::string_view text,
                    std::vector<std::string_view> options = {}) {
  static matrix::Output out;
  return std::string(matrix::Encode(function, text, options, out).fontString);
}

// Narrows a result or a message for comparison with byte strings; it suits only text that is ASCII
// throughout.
std::string Ascii(const rtl::OUString& text) {
  return rtl::OUStringToOString(text, RTL_TEXTENCODING_ASCII_US).getStr();
}

TEST(ExtensionMatrix, TextAndOptionsAsCalcPassesThem) {
  const FunctionRow& qr = *FindFunction("QRCODE");
  const FunctionRow& dm = *FindFunction("DATAMATRIX");
  const FunctionRow& aztec = *FindFunction("AZTEC");
  // The same six characters twice, in UTF-16 here and in UTF-8 below. They cover UTF-8 sequences
  // of two bytes (the Greek letters and U+00E9) and of three (U+65E5), 13 bytes in all.
  const sal_Unicode greek[] = {0x039A, 0x03B1, 0x03BB, 0x03B7, 0x00E9, 0x65E5};
  const rtl::OUString text(greek, 6);
  const std::string utf8 = "\u039a\u03b1\u03bb\u03b7\u00e9\u65e5";

  // A void Any is an optional argument left out. It must give the same symbol as the call without
  // options below.
  const Any none[] = {Any(), Any()};
  EXPECT_EQ(Ascii(CallMatrix(qr, text, none)), Encoded(matrix::Function::kQrCode, utf8));
  EXPECT_EQ(Ascii(Call(qr, text)), Encoded(matrix::Function::kQrCode, utf8));
  // A number in a cell arrives as a double: 7.0 must ask for the same version as the text "7".
  const Any levelAndVersion[] = {Any(rtl::OUString("q")), Any(7.0)};
  EXPECT_EQ(Ascii(CallMatrix(qr, text, levelAndVersion)),
            Encoded(matrix::Function::kQrCode, utf8, {"q", "7"}));
  const Any size[] = {Any(rtl::OUString("16x48"))};
  EXPECT_EQ(Ascii(CallMatrix(dm, "hello", size)),
            Encoded(matrix::Function::kDataMatrix, "hello", {"16x48"}));
  // A lone number is the side of a square symbol, here 24 x 24.
  const Any square[] = {Any(24.0)};
  EXPECT_EQ(Ascii(CallMatrix(dm, "hello", square)),
            Encoded(matrix::Function::kDataMatrix, "hello", {"24"}));
  const Any level[] = {Any(50.0)};
  // Kept as an OUString so that the line feeds can be looked for in what Calc itself would
  // receive.
  const rtl::OUString symbol = CallMatrix(aztec, "hello", level);
  EXPECT_EQ(Ascii(symbol), Encoded(matrix::Function::kAztec, "hello", {"50"}));
  EXPECT_NE(symbol.indexOf('\n'), -1) << "lines joined with LF";
  // The encoder refuses an empty text, but here it must not raise: a formula on an empty cell
  // shows nothing instead of an error.
  EXPECT_EQ(CallMatrix(qr, {}, none), rtl::OUString()) << "an empty cell, an empty result";
  // One character beyond U+FFFF takes two UTF-16 units and must become one UTF-8 sequence of four
  // bytes, not two of three.
  const sal_Unicode pair[] = {0xD83D, 0xDE00};  // U+1F600
  EXPECT_EQ(Ascii(CallMatrix(qr, rtl::OUString(pair, 2), none)),
            Encoded(matrix::Function::kQrCode, "\U0001F600"));

  // The largest QR Code, longer than any linear FontString.
  const rtl::OUString digits = rtl::OUString::createFromAscii(std::string(7089, '9').c_str());
  // Version 40 has 177 modules a side, 185 with the quiet zone, padded to 186: 93 lines of 93
  // characters and 92 line feeds make 8741.
  EXPECT_EQ(CallMatrix(qr, digits, none).getLength(), 8741);
}

TEST(ExtensionMatrix, RefusalsRaise) {
  const FunctionRow& qr = *FindFunction("QRCODE");
  // A high surrogate with nothing after it, and below a low one with nothing before it: the two
  // ways in which a pair can be broken.
  const sal_Unicode surrogate[] = {'a', 0xD800};
  const sal_Unicode lowSurrogate[] = {0xDC00, 'a'};
  const Any wrongLevel[] = {Any(rtl::OUString("X")), Any()};
  const Any fractional[] = {Any(), Any(2.5)};
  // A type that is neither number nor text must be refused, not read as 1.
  const Any boolean[] = {Any(true), Any()};
  const Any none[] = {Any(), Any()};
  // `options` points to an array of exactly two, QRCODE's number of options, since the length is
  // given as 2 at the call. The reason is the whole message: the function's name, then the
  // encoder's refusal with its own "QR Code:" where the encoder gave it.
  struct Case {
    rtl::OUString text;
    const Any* options;
    const char* reason;
  } cases[] = {
      {rtl::OUString(surrogate, 2), none, "QRCODE: the text is not valid Unicode"},
      {rtl::OUString(lowSurrogate, 2), none, "QRCODE: the text is not valid Unicode"},
      {"a", wrongLevel, "QRCODE: QR Code: error correction 'X' is not L, M, Q or H"},
      {"a", fractional, "QRCODE: QR Code: version '2.5' is not a version from 1 to 40"},
      {"a", boolean, "QRCODE: an optional argument that is neither a number nor a text"},
  };
  for (const Case& c : cases) {
    try {
      CallMatrix(qr, c.text, {c.options, 2});
      // Reached only when nothing was thrown; without it a text wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << c.reason;
    } catch (const css::lang::IllegalArgumentException& e) {
      EXPECT_EQ(Ascii(e.Message), c.reason);
    }
  }
  const FunctionRow& gs1 = *FindFunction("GS1DATAMATRIX");
  // One entry, as this function has a single option, the size.
  const Any noSize[] = {Any()};
  EXPECT_THROW(CallMatrix(gs1, "(01)123", noSize), css::lang::IllegalArgumentException);
  // One digit more than the largest symbol holds, so a refusal that comes from zint is raised like
  // the others.
  EXPECT_THROW(CallMatrix(qr, rtl::OUString::createFromAscii(std::string(7090, '9').c_str()), none),
               css::lang::IllegalArgumentException);
}

// The component's methods for the 2D rows take their options.
TEST(ExtensionMatrix, ComponentMethodsTakeTheOptions) {
  // UNO objects count their references and delete themselves at the last release, so the component
  // is held by a Reference and never deleted by hand.
  rtl::Reference<Barcodes> component(new Barcodes);
  EXPECT_EQ(Ascii(component->QRCODE("x", Any(rtl::OUString("H")), Any())),
            Encoded(matrix::Function::kQrCode, "x", {"H"}));
  EXPECT_EQ(Ascii(component->GS1DATAMATRIX("(01)09506000134352", Any())),
            Encoded(matrix::Function::kGs1DataMatrix, "(01)09506000134352"));
  // Arguments count from 0, the text: 1 is QRCODE's level and 2 its version. AZTEC ends at 1, so 2
  // has an empty name.
  EXPECT_EQ(component->getDisplayArgumentName("QRCODE", 2), "Version");
  EXPECT_EQ(component->getDisplayArgumentName("AZTEC", 2), "");
}

}  // namespace
}  // namespace barfont::extension
