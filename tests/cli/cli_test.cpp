// The barfont command as a user runs it: a child process with its own
// standard input, output and error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(fd);
  return text;
}

// The descriptors the command starts with: pipes by default; a file for
// standard input or output, or standard output or error closed.
struct Streams {
  std::string input;
  const char* inputPath = nullptr;
  const char* outputPath = nullptr;
  bool closeOutput = false;
  bool closeError = false;
};

Outcome Spawn(const std::vector<std::string>& args, const Streams& streams) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {-1, "", ""};
  // A command that does not read its input closes the pipe early; the write
  // must fail, not kill the test.
  signal(SIGPIPE, SIG_IGN);
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0), dup2(out[1], 1), dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (streams.inputPath != nullptr) dup2(open(streams.inputPath, O_RDONLY), 0);
    if (streams.outputPath != nullptr) dup2(open(streams.outputPath, O_WRONLY), 1);
    if (streams.closeOutput) close(1);
    if (streams.closeError) close(2);
    std::vector<char*> argv = {const_cast<char*>(BARFONT_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(BARFONT_CLI_PATH, argv.data());
    _exit(127);
  }
  close(in[0]), close(out[1]), close(err[1]);
  std::thread writer([&] {
    for (size_t at = 0; at < streams.input.size();) {
      const ssize_t n = write(in[1], streams.input.data() + at, streams.input.size() - at);
      if (n <= 0) break;
      at += size_t(n);
    }
    close(in[1]);
  });
  std::string errText;
  std::thread errReader([&] { errText = Drain(err[0]); });
  Outcome run{0, Drain(out[0]), ""};
  writer.join();
  errReader.join();
  run.err = errText;
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

Outcome Barfont(const std::vector<std::string>& args, const std::string& input = "") {
  return Spawn(args, {.input = input});
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Cli, EncodesEachArgumentOnItsOwnLine) {
  const Outcome run = Barfont({"code39", "abc 12", "CODE 39"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "!ABC=12! \n!CODE=39! \n");
  EXPECT_EQ(run.err, "");
}

TEST(Cli, FunctionNamesIgnoreCase) {
  for (const char* name : {"CODE39MOD43", "code39mod43", "Code39Mod43"})
    EXPECT_EQ(Barfont({name, "CODE 39"}).out, "!CODE=39R! \n") << name;
}

TEST(Cli, ReadsLinesFromStandardInputEndingInLfOrCrLf) {
  const Outcome run = Barfont({"code39"}, "ab\r\ncd\nlast");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "!AB! \n!CD! \n!LAST! \n");
}

// A line the library gives no FontString for, or that cannot be read, stays
// an empty line, so that output line N still answers input line N.
TEST(Cli, RefusedAndInvalidLinesKeepTheirPlace) {
  const std::string tooLong(253, 'A');
  const Outcome run = Barfont({"code39"}, "one\n" + tooLong + "\n\xC4\x80\ntwo\n\xFF\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "!ONE! \n\n\n!TWO! \n\n");
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("U+0100"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 5"), std::string::npos) << run.err;
}

TEST(Cli, EanAndUpcFunctions) {
  const Outcome ean13 = Barfont({"ean13", "1234567890128 12", "abc"});
  EXPECT_EQ(ean13.status, 1);
  EXPECT_EQ(ean13.out, "V(23E5GH*STKLMS( +#!$ \n\n");
  EXPECT_NE(ean13.err.find("argument 2"), std::string::npos) << ean13.err;
  EXPECT_EQ(Barfont({"upca", "12345678901-51234"}).out, "V(b23456*RSTKLm(W+,!#!?!%![ \n");
  const Outcome ean8 = Barfont({"EAN8", "123-4567"});
  EXPECT_EQ(ean8.status, 0);
  EXPECT_EQ(ean8.out, "(1234*PQRK( \n");
}

// UPCE, ISBN and ISSN: every usual form passes --strict (the reading is
// compared with the digits the barcode carries, not the typed text), --read
// gives what scanners report, a refusal says why, and ISSN's variant comes
// as --arg, which UPCE refuses.
TEST(Cli, UpcEIsbnAndIssn) {
  const Outcome strict = Barfont(
      {"--strict", "upce", "123456", "0-123456-5", "012345000065", "1123456 12345", "01234566"});
  EXPECT_EQ(strict.out, "U(B23EF6)u \nU(B23EF6)u \nU(B23EF6)u \nV(12DE5G)W+=!$!@!&!, \n\n");
  EXPECT_EQ(strict.err, "barfont: argument 5: the check digit is 5, the text has 6\n");
  EXPECT_EQ(Barfont({"--read", "UPCE", "123456 12", "654324"}).out, "01234565 12\n06543240\n");
  const Outcome isbn =
      Barfont({"--strict", "--read", "isbn", "ISBN 0-306-40615-2", "978-3-16-148410-0 51234"});
  EXPECT_EQ(isbn.status, 2) << "--read takes no --strict";
  EXPECT_EQ(Barfont({"--read", "isbn", "ISBN 0-306-40615-2", "978-3-16-148410-0 51234"}).out,
            "9780306406157\n9783161484100 51234\n");
  EXPECT_EQ(Barfont({"--strict", "isbn", "ISBN-10: 0-8044-2957-X"}).err, "");
  EXPECT_EQ(Barfont({"--read", "--arg", "03", "issn", "ISSN 0317-8471", "0317-8471 12"}).out,
            "9770317847032\n9770317847032 12\n");
  EXPECT_EQ(Barfont({"--strict", "issn", "ISSN 0317-8471"}).out, "y(7HA3B7*SORKKL( \n");
  const Outcome variant = Barfont({"--arg", "123", "issn", "ISSN 0317-8471"});
  EXPECT_EQ(variant.status, 1);
  EXPECT_EQ(variant.err, "barfont: argument 1: the variant is 2 digits, 00 to 99\n");
  EXPECT_EQ(Barfont({"--arg", "1", "upce", "123456"}).status, 2);
  EXPECT_EQ(Barfont({"--arg", "1", "--arg", "2", "issn", "ISSN 0317-8471"}).status, 2);
}

// The library's refusal message goes to the process's standard output; the
// command keeps it off its own, where line N answers text N.
TEST(Cli, RefusedEan8PrintsAnEmptyLineAndNotTheLibrarysMessage) {
  const Outcome run = Barfont({"ean8", "123"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n");
  EXPECT_EQ(run.err.find("Cannot process"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("argument 1: it takes exactly 7 digits, the text holds 3"),
            std::string::npos)
      << run.err;

  const Outcome lines = Barfont({"ean8"}, "1234567\n123\n5512345\n");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, "(1234*PQRK( \n\n(5512*NOPR( \n");
}

TEST(Cli, OutputEncodings) {
  // Code 128's start B and stop are bytes 204 and 206.
  EXPECT_EQ(Barfont({"code128", "Hello"}).out, "\xC3\x8CHellol\xC3\x8E \n");
  EXPECT_EQ(Barfont({"--latin1", "code128", "Hello"}).out, "\xCCHellol\xCE \n");
  EXPECT_EQ(Barfont({"--hex", "code128", "Hello"}).out, "cc 48 65 6c 6c 6f 6c ce 20\n");
}

TEST(Cli, UsageErrorsExitWithTwo) {
  EXPECT_EQ(Barfont({"nosuchcode", "1"}).status, 2);
  EXPECT_NE(Barfont({"nosuchcode", "1"}).err.find("unknown function"), std::string::npos);
  EXPECT_EQ(Barfont({"--frobnicate", "code39", "1"}).status, 2);
  EXPECT_EQ(Barfont({}).status, 2);
}

TEST(Cli, ListHelpAndVersion) {
  const Outcome list = Barfont({"--list"});
  EXPECT_EQ(list.status, 0);
  // One column for the names, however long the longest.
  EXPECT_NE(list.out.find("CODE39MOD43    soCode39mod43  Encoded Data For Code39mod43\n"),
            std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("GS1DIGITALLINK -              GS1 Digital Link"), std::string::npos)
      << list.out;
  EXPECT_EQ(Barfont({"--help"}).status, 0);
  EXPECT_NE(Barfont({"--help"}).out.find("usage: barfont"), std::string::npos);
  // The functions with the same optional arguments share their entry.
  EXPECT_NE(Barfont({"--help"}).out.find("\n             QRCODE, GS1QRCODE: Error correction: L,"),
            std::string::npos);
  EXPECT_EQ(Barfont({"--version"}).out.rfind("barfont ", 0), 0u);
}

// Named functions: each one's line, its result, and the worksheet
// function's arguments, each after the way the command takes it.
TEST(Cli, ListNamedFunctions) {
  const Outcome issn = Barfont({"--list", "issn", "Code39"});
  EXPECT_EQ(issn.status, 0);
  const std::string strict =
      "Strict: Optional: TRUE (or 1) for an error value wherever the barcode would scan as other "
      "data than the text (a replaced check digit, dropped characters, padding) or not at all; "
      "FALSE, 0, an empty cell or left out: the barcode as the function makes it\n";
  EXPECT_EQ(issn.out,
            "ISSN           -              EAN-13 of an ISSN (977), and an issue add-on\n"
            "  result    linear, font family eanupc\n"
            "  TEXT      ISSN: Such as ISSN 0317-8471; then maybe a space and a 2-digit issue "
            "add-on\n"
            "  --arg     Variant: Optional: the 2-digit sequence variant (by default 00)\n"
            "  --strict  " +
                strict +
                "CODE39         soCode39       Encoded Data For Code39\n"
                "  result    linear, font family code39\n"
                "  TEXT      Input Data: Data To Be Encoded\n"
                "  --strict  " +
                strict);
  const Outcome qr = Barfont({"--list", "QRCODE"});
  EXPECT_TRUE(Has(qr.out, "\n  result    2D, font family matrix\n")) << qr.out;
  EXPECT_TRUE(Has(qr.out, "\n  --arg     Version: Optional: 1 to 40")) << qr.out;
  EXPECT_FALSE(Has(qr.out, "--strict")) << qr.out;
  EXPECT_TRUE(Has(Barfont({"--list", "gs1digitallink"}).out, "\n  result    plain text\n"));
}

TEST(Cli, GlyphsDumpsAFamily) {
  const Outcome dump = Barfont({"--glyphs", "code128"});
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out.rfind("{\n  \"family\": \"code128\",\n", 0), 0u) << dump.out;
  // Value 0, bars and spaces 2 1 2 2 2 2, at byte 194.
  EXPECT_NE(dump.out.find("{\"code\": 194, \"advance\": 11, \"bars\": [[0, 2, \"full\"], "
                          "[3, 2, \"full\"], [7, 2, \"full\"]], \"text\": \"\"}"),
            std::string::npos);
  EXPECT_EQ(Barfont({"--glyphs", "code93"}).status, 2);
  EXPECT_EQ(Barfont({"--glyphs"}).status, 2);
}

TEST(Cli, SvgDrawsTheFontString) {
  const Outcome svg = Barfont({"--svg", "ean13", "1234567890128"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_EQ(svg.out.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.out.find(">1</text>"), std::string::npos) << "the readable leading digit";
  EXPECT_NE(svg.out.find("</svg>\n"), std::string::npos);
  // A refused EAN-8 input draws nothing; its message stays off the SVG stream.
  const Outcome refused = Barfont({"--svg", "EAN8", "123"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(Barfont({"--svg", "code39"}).status, 2);
  EXPECT_EQ(Barfont({"--svg", "code39", "a", "b"}).status, 2);
}

struct OptionCase {
  std::vector<std::string> args;
  int status;
  std::string out;  // the start of standard output
  std::string err;  // a part of standard error
};

TEST(Cli, OptionRules) {
  const std::vector<OptionCase> cases = {
      {{"-h"}, 0, "usage: barfont", ""},
      {{"--", "code39", "-h"}, 0, "!-H! \n", ""},
      {{"--hex", "--", "code39", "--"}, 0, "21 2d 2d 21 20\n", ""},
      {{"--glyphs", "CODE39"}, 0, "{\n  \"family\": \"code39\",", ""},
      {{"--glyphs", "EanUpc"}, 0, "{\n  \"family\": \"eanupc\",", ""},
      {{"--list", "code39", "extra"}, 2, "", "unknown function 'extra'"},
      {{"--help", "code39"}, 2, "", "--help takes no argument"},
      {{"--version", "1"}, 2, "", "--version takes no argument"},
      {{"--glyphs", "code39", "msi"}, 2, "", "surplus 'msi'"},
      {{"--svg", "code39", "a", "b"}, 2, "", "--svg takes a FUNCTION and one TEXT"},
      {{"--svg", "--hex", "code39", "a"}, 2, "", "--svg and --hex exclude each other"},
      {{"--latin1", "--svg", "code39", "a"}, 2, "", "--svg and --latin1 exclude each other"},
      {{"--read", "--svg", "code39", "a"}, 2, "", "--read and --svg exclude each other"},
      {{"--hex", "--latin1", "code39", "a"}, 2, "", "--hex and --latin1 exclude each other"},
      {{"--read", "--strict", "code39", "a"}, 2, "", "--read and --strict exclude each other"},
      {{"--list", "--hex"}, 2, "", "--list and --hex exclude each other"},
      {{"--list", "--glyphs", "code39"}, 2, "", "--list and --glyphs exclude each other"},
      {{"-x", "code39", "a"}, 2, "", "unknown option '-x'"},
      {{"--hex"}, 2, "", "no FUNCTION given"},
      {{"--glyphs"}, 2, "", "--glyphs takes one FAMILY"},
      {{"--glyphs", "code93"}, 2, "", "unknown font family 'code93'"},
  };
  for (const OptionCase& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    const Outcome run = Barfont(c.args);
    EXPECT_EQ(run.status, c.status) << shown << ": " << run.err;
    EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << shown << ": " << run.out;
    EXPECT_TRUE(Has(run.err, c.err)) << shown << ": " << run.err;
    if (c.status == 2) {
      EXPECT_EQ(run.out, "") << shown;
    }
  }
}

// Every mode that writes standard output fails, with a message, when the
// write fails, and when standard output is closed.
TEST(Cli, FailedWritesAreErrors) {
  const std::vector<std::vector<std::string>> modes = {
      {"--list"},
      {"--help"},
      {"--version"},
      {"--glyphs", "code39"},
      {"code39", "a"},
      {"code39"},
      {"--svg", "code39", "a"},
      {"--read", "code39", "a"},
  };
  for (const std::vector<std::string>& args : modes) {
    const Outcome full = Spawn(args, {.input = "a\n", .outputPath = "/dev/full"});
    EXPECT_EQ(full.status, 1) << args[0];
    EXPECT_TRUE(Has(full.err, "standard output: No space left on device"))
        << args[0] << ": " << full.err;
    const Outcome closed = Spawn(args, {.input = "a\n", .closeOutput = true});
    EXPECT_EQ(closed.status, 1) << args[0];
    EXPECT_TRUE(Has(closed.err, "standard output")) << args[0] << ": " << closed.err;
  }
}

TEST(Cli, FailedReadsAreErrors) {
  for (const char* mode : {"", "--read"}) {
    std::vector<std::string> args = {"code39"};
    if (*mode) args.insert(args.begin(), mode);
    const Outcome directory = Spawn(args, {.input = "", .inputPath = "/"});
    EXPECT_EQ(directory.status, 1) << mode;
    EXPECT_TRUE(Has(directory.err, "standard input: Is a directory")) << mode << directory.err;
    EXPECT_EQ(directory.out, "");
  }
}

// With standard error closed, the messages must not take its place on
// standard output: line N still answers input N.
TEST(Cli, NoDiagnosticOnStandardOutput) {
  const Outcome run =
      Spawn({"ean8"},
            {.input = "1234567\n123\n\xff\n" + std::string(300, '1') + "\n", .closeError = true});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "(1234*PQRK( \n\n\n\n");
  const Outcome warned = Spawn({"ean13", "1234567890123"}, {.input = "", .closeError = true});
  EXPECT_EQ(warned.out, "V(23E5GH*STKLMS( \n");
}

// The host never passes a text of 256 bytes or more (Calc shows Err:513), so
// the command refuses one whole, in every mode, rather than cut it. Bytes
// are counted as the library gets them: "\xC3\xA9" is the one byte 233.
TEST(Cli, TextsOf256BytesOrMoreAreRefusedWhole) {
  const std::string digits = "123456789012";
  const std::string at255 = digits + std::string(255 - digits.size(), ' ');
  const std::string at256 = at255 + " ";
  for (const std::vector<std::string>& mode :
       std::vector<std::vector<std::string>>{{"ean13"}, {"--read", "ean13"}, {"--svg", "ean13"}}) {
    std::vector<std::string> args = mode;
    args.push_back(at255);
    const Outcome accepted = Barfont(args);
    EXPECT_EQ(accepted.status, 0) << mode[0] << ": " << accepted.err;
    args.back() = at256;
    const Outcome refused = Barfont(args);
    EXPECT_EQ(refused.status, 1) << mode[0];
    EXPECT_TRUE(Has(refused.err, "argument 1: 256 bytes")) << mode[0] << ": " << refused.err;
    EXPECT_EQ(refused.out, mode[0] == "--svg" ? "" : "\n") << mode[0];
  }
  // The cut the host would never make: EAN-8 would see seven digits in 255
  // bytes of '1234567', spaces and '8'.
  const Outcome lines = Barfont({"ean8"}, "1234567" + std::string(247, ' ') + "8\n" + "1234567" +
                                              std::string(300, ' ') + "8\n");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, "\n\n");
  EXPECT_TRUE(Has(lines.err, "line 1: it takes exactly 7 digits, the text holds 8")) << lines.err;
  EXPECT_TRUE(Has(lines.err, "line 2: 308 bytes")) << lines.err;
  std::string accents;
  for (int i = 0; i < 128; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(Barfont({"--hex", "code128", accents}).err.find("bytes"), std::string::npos);
}

struct TypedCase {
  const char* function;
  std::string typed;
  std::string warning;  // a part of the warning, or "" for none
};

// Each way a barcode can scan as other than typed warns; what is normal for
// the symbology does not. The FontString is printed either way, and the exit
// status stays 0; --strict refuses exactly the texts that warn.
TEST(Cli, WarnsWhenTheBarcodeScansAsOtherThanTyped) {
  const std::vector<TypedCase> cases = {
      {"EAN13", "1234567890123", "\"1234567890123\" will scan as \"1234567890128\""},
      {"EAN13", "1234567890128", ""},  // a typed check digit that is right
      {"EAN13", "123456789012", ""},   // the check digit the symbology adds
      {"EAN13", "1234567890128 12", ""},
      {"EAN13", "1-234567-89012 51234", ""},
      {"UPCA", "12345678901", ""},
      {"UPCA", "123456789012", ""},
      {"UPCA", "123456789013", "will scan as \"123456789012\""},
      {"EAN8", "1234567", ""},
      {"EAN8", "1234-567", ""},
      {"CODE128C", "123", "will scan as \"1230\""},
      {"CODE128C", "12 34", ""},  // a separator in a digit-only symbology
      {"CODE39", "A=B", "will scan as \"A B\""},
      {"CODE39", "  abc 12 ", ""},  // spaces at the ends, lower case
      {"CODE39MOD43", "code 39", ""},
      {"CODE39MOD43", "12#3", "will scan as \"1236\""},
      {"CODE128", "A\x7f", "will scan as \"A\""},
      {"CODE128", " keeps spaces ", ""},
      {"CODE128",
       "\xC3\x8A"
       "0123",
       ""},  // FNC1 first: the GS1 mark
      {"CODE128",
       "AB\xC3\x8A"
       "CD",
       ""},  // FNC1 later: GS
      {"CODE128A", "a", "will scan as \"\\x01\""},
      {"CODE128A", "HELLO", ""},
      {"CODABAR", "C12D", "will scan as \"A12B\""},
      {"CODABAR", "A12B", ""},
      {"CODABAR", "12.50$", ""},
      {"I2OF5", "123", "will scan as \"0123\""},
      {"I2OF5", "12-34", ""},
      {"I2OF5MOD10", "12345", ""},
      {"I2OF5MOD10", "1234", "will scan as \"012348\""},
      {"POSTNET", "12345-6789", ""},
      {"POSTNET", "1234a", "will scan as \"12340\""},
      {"MSI", "12.34", ""},
      {"MSI", "12a", "will scan as \"125\""},
  };
  for (const TypedCase& c : cases) {
    const std::string shown = std::string(c.function) + " \"" + c.typed + "\"";
    const Outcome run = Barfont({c.function, c.typed});
    EXPECT_EQ(run.status, 0) << shown << ": " << run.err;
    EXPECT_GT(run.out.size(), 1u) << shown;
    const Outcome strict = Barfont({"--strict", c.function, c.typed});
    if (c.warning.empty()) {
      EXPECT_EQ(run.err, "") << shown;
      EXPECT_EQ(strict.status, 0) << shown << ": " << strict.err;
      EXPECT_EQ(strict.out, run.out) << shown;
    } else {
      EXPECT_TRUE(Has(run.err, "barfont: argument 1: warning: ")) << shown << ": " << run.err;
      EXPECT_TRUE(Has(run.err, c.warning)) << shown << ": " << run.err;
      EXPECT_EQ(strict.status, 1) << shown;
      EXPECT_EQ(strict.out, "\n") << shown;
      EXPECT_TRUE(Has(strict.err, "argument 1: refused (--strict): "))
          << shown << ": " << strict.err;
    }
  }
}

// Where a cell would show an error value, the command refuses the text with
// the same reason, whether --strict or not, and exits with 1.
TEST(Cli, RefusesWhatACellRefuses) {
  const std::vector<TypedCase> cases = {
      {"UPCA", "abc", "the text holds no digit"},
      {"CODE39", "x*y",
       "byte 42 has no glyph in the font barfont Code 39, so no scanner reads the barcode"},
      {"CODE39", "   ", "the barcode carries no data"},
      {"CODE128B", "caf\xC3\xA9", "byte 233 has no glyph"},
      {"EAN13", "1234567890128 123",
       "the text holds 16 digits, more than the 12, the check digit and an add-on of 2 or 5 that "
       "the barcode carries"},
      {"CODE39MOD43", "~~~", "the barcode carries no data"},
      {"EAN13", "12345",
       "it takes 12 digits (13 with the check digit), the text holds 5: a part of a barcode, which "
       "no scanner reads"},
  };
  for (const TypedCase& c : cases) {
    const std::string shown = std::string(c.function) + " \"" + c.typed + "\"";
    for (const bool strict : {false, true}) {
      const Outcome run =
          strict ? Barfont({"--strict", c.function, c.typed}) : Barfont({c.function, c.typed});
      EXPECT_EQ(run.status, 1) << shown;
      EXPECT_EQ(run.out, "\n") << shown;
      EXPECT_TRUE(Has(run.err, "barfont: argument 1: " + c.warning)) << shown << ": " << run.err;
    }
  }
}

// --legacy gives the legacy add-in's bytes, and warns where a cell of the
// extension would refuse; --read --legacy reads them.
TEST(Cli, LegacyGivesTheEntryPointsBytes) {
  const Outcome code39 = Barfont({"--legacy", "code39", "x*y"});
  EXPECT_EQ(code39.status, 0);
  EXPECT_EQ(code39.out, "!X*Y! \n");
  EXPECT_TRUE(Has(code39.err, "argument 1: warning: \"x*y\": byte 42 has no glyph")) << code39.err;
  EXPECT_EQ(Barfont({"--legacy", "--strict", "code39", "x*y"}).status, 1);
  const Outcome ean8 = Barfont({"--legacy", "ean8", "123"});
  EXPECT_EQ(ean8.status, 1);
  EXPECT_EQ(ean8.out, "\n");
  EXPECT_EQ(ean8.err, "barfont: argument 1: EAN8 gives no barcode for this text\n");
  const Outcome read = Barfont({"--read", "--legacy", "upca"}, "12345678901\nabc\n");
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.out, "123456789012\n\n");
  EXPECT_TRUE(Has(read.err, "line 2: \"abc\": the barcode is not whole")) << read.err;
  EXPECT_EQ(Barfont({"--legacy", "gs1128", "(01)09501101530003"}).status, 2);
  EXPECT_EQ(Barfont({"--legacy", "--arg", "1", "code39", "A"}).status, 2);
  EXPECT_EQ(Barfont({"--legacy", "--list"}).status, 2);
}

TEST(Cli, StrictKeepsLineNForInputN) {
  const Outcome run =
      Barfont({"--strict", "ean13"}, "123456789012\n1234567890123\n1234567890128\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "V(23E5GH*STKLMS( \n\nV(23E5GH*STKLMS( \n");
  EXPECT_TRUE(Has(run.err, "line 2: refused (--strict): \"1234567890123\" will scan as"))
      << run.err;
  EXPECT_FALSE(Has(run.err, "line 1")) << run.err;
  EXPECT_FALSE(Has(run.err, "line 3")) << run.err;
  const Outcome svg = Barfont({"--strict", "--svg", "code39", "A=B"});
  EXPECT_EQ(svg.status, 1);
  EXPECT_EQ(svg.out, "");
}

struct ReadCase {
  std::vector<std::string> args;
  std::string out;
};

// What a scanner reads, check characters as scanners report them: Code 128's
// left out, the others kept; Codabar with its start and stop.
TEST(Cli, ReadPrintsWhatAScannerReads) {
  const std::vector<ReadCase> cases = {
      {{"ean13", "123456789012", "1234567890128 12", "123456789012-51234"},
       "1234567890128\n1234567890128 12\n1234567890128 51234\n"},
      {{"ean13", "012345678901"}, "0123456789012\n"},
      {{"upca", "12345678901", "12345678901-51234"}, "123456789012\n123456789012 51234\n"},
      {{"ean8", "123-4567"}, "12345670\n"},
      {{"code39", "abc 12", "A=B"}, "ABC 12\nA B\n"},
      {{"code39mod43", "CODE 39"}, "CODE 39R\n"},
      {{"code128", "Hello, World!", "12345678", "\tA",
        "AB\xC3\x8A"
        "CD"},
       "Hello, World!\n12345678\n\\x09A\nAB\\x1dCD\n"},
      {{"code128a", "a\\"}, "\\x01\\\\\n"},
      {{"code128c", "123"}, "1230\n"},
      {{"codabar", "12.50$"}, "A12.50$B\n"},
      {{"i2of5", "123"}, "0123\n"},
      {{"i2of5mod10", "12345"}, "123457\n"},
      {{"postnet", "12345"}, "123455\n"},
      {{"msi", "1234"}, "12344\n"},
      {{"itf14", "1234567890123", "12345678901231"}, "12345678901231\n12345678901231\n"},
      {{"imb", "01234567094987654321", "01234567094987654321 01234-5678-91"},
       "01234567094987654321\n0123456709498765432101234567891\n"},
      {{"--hex", "code128", "A\tB"}, "41 09 42\n"},
      {{"--latin1", "code128b", "caf"}, "caf\n"},
  };
  for (const ReadCase& c : cases) {
    std::vector<std::string> args = {"--read"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome run = Barfont(args);
    EXPECT_EQ(run.status, 0) << c.args[0] << " " << c.args[1] << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(run.err, "") << c.args[0] << " " << c.args[1];
  }
}

TEST(Cli, ReadRefusesWhatNoScannerReads) {
  const Outcome run = Barfont({"--read", "upca"}, "12345678901\nabc\n\n123\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "123456789012\n\n\n\n");
  EXPECT_TRUE(Has(run.err, "line 2: the text holds no digit")) << run.err;
  EXPECT_TRUE(Has(run.err, "line 3: UPCA gives no barcode")) << run.err;
  const Outcome glyph = Barfont({"--read", "code39", "x*y"});
  EXPECT_EQ(glyph.status, 1);
  EXPECT_EQ(glyph.out, "\n");
  EXPECT_TRUE(Has(glyph.err, "byte 42 has no glyph")) << glyph.err;
}

// ITF14 and IMB refuse with the reason and keep the line empty; IMB's
// routing code follows the tracking code after a space in one operand, or
// comes as --arg for every text.
TEST(Cli, Itf14AndImbEncodeOrSayWhy) {
  const Outcome run = Barfont({"ITF14"}, "1234567890123\n12345678901234\n12\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\xC3\x8B-CYo{-@\xC3\x8C\n\n\n");
  EXPECT_TRUE(Has(run.err, "line 2: the check digit is 1, the text has 4")) << run.err;
  EXPECT_TRUE(Has(run.err, "2 digits, not 13 or 14")) << run.err;
  const std::string bars = "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA";
  const Outcome imb = Barfont({"imb", "01234567094987654321 01234567891", "05234567094987654321"});
  EXPECT_EQ(imb.status, 1);
  EXPECT_EQ(imb.out, " " + bars + " \n\n");
  EXPECT_TRUE(Has(imb.err, "the second digit of the barcode ID is 5, not 0 to 4")) << imb.err;
  EXPECT_EQ(Barfont({"--arg", "01234567891", "imb", "01234567094987654321"}).out,
            " " + bars + " \n");
  EXPECT_EQ(Barfont({"--arg", "01234567891", "--read", "imb", "01234567094987654321"}).out,
            "0123456709498765432101234567891\n");
  EXPECT_EQ(Barfont({"--arg", "1", "--arg", "2", "imb", "01234567094987654321"}).status, 2);
  // The previews: the two bearers across ITF-14; IMb's 65 bars in three
  // heights besides the full one.
  const Outcome itf = Barfont({"--svg", "itf14", "1234567890123"});
  EXPECT_EQ(itf.status, 0);
  const std::string bearers = "<rect x=\"0\" y=\"4\" width=\"";
  EXPECT_NE(itf.out.find(bearers), std::string::npos) << itf.out.substr(0, 600);
  const Outcome states = Barfont({"--svg", "imb", "01234567094987654321 01234567891"});
  EXPECT_EQ(states.status, 0);
  size_t rects = 0;
  for (size_t at = 0; (at = states.out.find("<rect x=", at)) != std::string::npos; ++at) ++rects;
  EXPECT_EQ(rects, 65u);
}

// GS1128 is the command's own, beside the catalogue: a refusal says which
// element is wrong and why, and keeps its line empty.
TEST(Cli, Gs1128EncodesOrSaysWhichElementIsWrong) {
  const Outcome run = Barfont({"gs1128"}, "(01)09501101530003(17)150119\n(01)0950110153000\n"
                                          "(00)106141411234567897\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\xC3\x8D\xC3\x8A!)R+!U\xC3\x82#1/!3O\xC3\x8E \n\n"
                     "\xC3\x8D\xC3\x8A\xC3\x82*]II,BXn\xC3\x85"
                     "B\xC3\x8E \n");
  EXPECT_EQ(run.err, "barfont: line 2: AI (01) needs 14 digits, got 13\n");

  const Outcome hex = Barfont({"--hex", "GS1128", "(01)09501101530003"});
  EXPECT_EQ(hex.status, 0);
  EXPECT_EQ(hex.out, "cd ca 21 29 52 2b 21 55 c2 23 67 ce 20\n");
  EXPECT_NE(Barfont({"--list"}).out.find("\nGS1128 "), std::string::npos);

  // The brackets are not encoded: no warning for that, and a scanner reads
  // the elements with a GS after the variable-length batch number.
  const Outcome strict = Barfont({"--strict", "GS1128", "(01)09501101530003(10)AB1(17)150119"});
  EXPECT_EQ(strict.status, 0);
  EXPECT_EQ(strict.err, "");
  const Outcome read = Barfont({"--read", "GS1128", "(01)09501101530003(10)AB1(17)150119"});
  EXPECT_EQ(read.out, "010950110153000310AB1\\x1d17150119\n");

  const Outcome svg = Barfont({"--svg", "Gs1128", "(01)09501101530003"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_NE(svg.out.find("</svg>\n"), std::string::npos);
  const Outcome refused = Barfont({"--svg", "GS1128", "(01)09501101530004"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "barfont: argument 1: AI (01): the check digit is 3, the text has 4\n");
}

// GS1DIGITALLINK gives plain text: the URI as it is, --read turns a URI back
// into element strings, and there is no SVG of it.
TEST(Cli, Gs1DigitalLinkWritesAndReadsUris) {
  const Outcome run = Barfont({"gs1digitallink"}, "(01)09520123456788(10)ABC1(21)12345(17)180426\n"
                                                  "(90)ABC\n(414)9520123456788(254)32a/b\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426\n\n"
                     "https://id.gs1.org/414/9520123456788/254/32a%2Fb\n");
  EXPECT_EQ(run.err,
            "barfont: line 2: no primary key: a Digital Link needs one, such as (01) or (00)\n");

  const Outcome read =
      Barfont({"--read", "GS1DIGITALLINK",
               "https://example.com/id/01/09520123456788/21/12%2F3?17=180426&x=1"});
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.out, "(01)09520123456788(21)12/3(17)180426\n");
  const Outcome badRead = Barfont({"--read", "GS1DIGITALLINK", "https://id.gs1.org/17/180426"});
  EXPECT_EQ(badRead.status, 1);
  EXPECT_EQ(badRead.out, "\n");

  EXPECT_EQ(
      Barfont({"--arg", "https://example.com/id", "GS1DIGITALLINK", "(01)09520123456788",
               "(00)952012345678912345"})
          .out,
      "https://example.com/id/01/09520123456788\nhttps://example.com/id/00/952012345678912345\n");
  EXPECT_EQ(Barfont({"--arg", "", "GS1DIGITALLINK", "(01)09520123456788"}).out,
            "https://id.gs1.org/01/09520123456788\n");
  const Outcome badStem = Barfont({"--arg", "ftp://x", "GS1DIGITALLINK", "(01)09520123456788"});
  EXPECT_EQ(badStem.status, 1);
  EXPECT_EQ(badStem.err, "barfont: argument 1: the stem must start with http:// or https://\n");
  EXPECT_EQ(Barfont({"--arg", "a", "--arg", "b", "GS1DIGITALLINK", "(01)09520123456788"}).status,
            2);

  const Outcome hex = Barfont({"--hex", "GS1DIGITALLINK", "(00)952012345678912345"});
  EXPECT_EQ(hex.out.substr(0, 15), "68 74 74 70 73 ");

  const Outcome svg = Barfont({"--svg", "GS1DIGITALLINK", "(01)09520123456788"});
  EXPECT_EQ(svg.status, 1);
  EXPECT_EQ(svg.out, "");
  EXPECT_NE(svg.err.find("no barcode font draws"), std::string::npos) << svg.err;
  EXPECT_NE(Barfont({"--list"}).out.find("\nGS1DIGITALLINK "), std::string::npos);
}

}  // namespace
