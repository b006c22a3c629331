// The command's 2D functions as a batch sees them: one record per text, its
// FontString's lines and an empty line; the empty record for a refusal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "encoders/matrix/matrix.h"

namespace barfont::matrix {
namespace {

// What one run of the command left behind. `status` is the exit code, or -1 when there was no
// temporary directory or the command did not exit normally, as when a signal ended it.
struct Outcome {
  int status;
  std::string out, err;
};

// Reads the bytes unchanged, CR and LF included. A file that cannot be opened gives an empty
// string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The command with `args`, `input` on its standard input.
Outcome Barfont(const std::vector<std::string>& args, const std::string& input = "") {
  // mkdtemp writes the directory's name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char dir[] = "/tmp/barfont-matrix-XXXXXX";
  if (mkdtemp(dir) == nullptr) return {-1, "", ""};
  const std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
                    err = std::string(dir) + "/err";
  // The temporary stream is closed at the end of this statement, so the input is completely
  // written before the child opens it.
  std::ofstream(in, std::ios::binary) << input;
  const pid_t pid = fork();
  if (pid == 0) {
    // The command started by execv inherits these three redirected streams. Files rather than
    // pipes mean that a long output cannot block the child while the parent waits. _exit leaves
    // without running the test program's exit handlers in the child.
    if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
        !freopen(err.c_str(), "wb", stderr))
      _exit(126);
    // The path serves as argv[0], and execv needs the null pointer that ends the list. The
    // pointers reach into `args`, which lives until the program is replaced.
    std::vector<char*> argv = {const_cast<char*>(BARFONT_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(BARFONT_CLI_PATH, argv.data());
    // Reached only when execv failed, since it does not return on success.
    _exit(127);
  }
  int status = 0;
  // The output files are complete only once the child has ended, so this wait comes before they
  // are read.
  waitpid(pid, &status, 0);
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  // rmdir removes only an empty directory, so the three files go first.
  for (const std::string& path : {in, out, err}) std::remove(path.c_str());
  rmdir(dir);
  return outcome;
}

// The expected record of a text that encodes: the first line feed ends its last line, the second
// is the empty line after it. It does not suit a refused text, whose record is a single "\n". The
// result is copied out of the shared buffer, so two calls can be joined in one expression.
std::string Record(Function function, const std::string& text,
                   std::vector<std::string_view> options = {}) {
  static Output out;
  return std::string(Encode(function, text, options, out).fontString) + "\n\n";
}

TEST(MatrixCommand, OneRecordPerTextEndedByAnEmptyLine) {
  const Outcome args = Barfont({"qrcode", "hello", "Grüße"});
  EXPECT_EQ(args.status, 0) << args.err;
  EXPECT_EQ(args.out, Record(Function::kQrCode, "hello") + Record(Function::kQrCode, "Grüße"));
  EXPECT_EQ(args.err, "");

  // A refused line is the empty record; the others keep their places.
  const Outcome lines = Barfont({"AZTEC"}, "a\n\nb\r\n");
  // One refused text makes the status 1 although the others are encoded. The CR of "b\r\n" is not
  // part of the text, since the record is that of a plain "b".
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, Record(Function::kAztec, "a") + "\n" + Record(Function::kAztec, "b"));
  EXPECT_EQ(lines.err, "barfont: line 2: Aztec: the text is empty\n");

  // The --arg value holds for both texts, and the error counts texts alone: the GTIN of 13 digits
  // is argument 2, whatever stands before it on the command line.
  const Outcome gs1 = Barfont(
      {"--arg", "16x48", "GS1DataMatrix", "(01)09506000134352(10)AB-123", "(01)0950600013435"});
  EXPECT_EQ(gs1.status, 1);
  EXPECT_EQ(gs1.out,
            Record(Function::kGs1DataMatrix, "(01)09506000134352(10)AB-123", {"16x48"}) + "\n");
  EXPECT_EQ(gs1.err, "barfont: argument 2: GS1 Data Matrix: AI (01) needs 14 digits, got 13\n");
}

TEST(MatrixCommand, OptionalArgumentsInOrder) {
  EXPECT_EQ(Barfont({"--arg", "H", "--arg", "7", "QRCODE", "x"}).out,
            Record(Function::kQrCode, "x", {"H", "7"}));
  // An empty --arg keeps its place: 7 is still read as the version, and the level is left to its
  // default.
  EXPECT_EQ(Barfont({"--arg", "", "--arg", "7", "QRCODE", "x"}).out,
            Record(Function::kQrCode, "x", {"", "7"}));
  const Outcome tooMany = Barfont({"--arg", "10", "--arg", "1", "AZTEC", "x"});
  EXPECT_EQ(tooMany.status, 1);
  EXPECT_EQ(tooMany.err, "barfont: argument 1: Aztec takes one optional argument after the text\n");
  // Status 2 marks a command line that is wrong in itself, unlike the 1 of a refused text: an
  // option for a function without any, --arg without a value, --read with a 2D function.
  EXPECT_EQ(Barfont({"--arg", "1", "CODE39", "X"}).status, 2);
  EXPECT_EQ(Barfont({"--arg"}).status, 2);
  EXPECT_EQ(Barfont({"--read", "QRCODE", "x"}).status, 2);
}

TEST(MatrixCommand, HexAndSvg) {
  static Output out;
  const Result symbol = Encode(Function::kDataMatrix, "A", {}, out);  // 10 x 10: 6 lines of 6
  const Outcome hex = Barfont({"--hex", "DATAMATRIX", "A"});
  std::string expected;
  for (char c : symbol.fontString) {
    // A line feed is not dumped as a byte. It replaces the space after the line's last byte, so
    // "41 42 " becomes "41 42" and a new line.
    if (c == '\n') {
      expected.back() = '\n';
      continue;
    }
    // Two digits, the space and the terminating NUL fill the four characters.
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x ", c);
    expected += byte;
  }
  // The last line has no line feed of its own in the FontString, so its trailing space is turned
  // into one here; the "\n" added below is the record's empty line.
  expected.back() = '\n';
  EXPECT_EQ(hex.out, expected + "\n");

  // The whole grid at 0.5 mm a module: 12 x 12 modules, quiet zone included.
  const Outcome svg = Barfont({"--svg", "DATAMATRIX", "A"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_NE(svg.out.find("width=\"6mm\" height=\"6mm\" viewBox=\"0 0 12 12\""), std::string::npos)
      << svg.out.substr(0, 300);
  EXPECT_EQ(svg.out.find("stroke=\"#c00\""), std::string::npos) << "every byte has its glyph";
}

}  // namespace
}  // namespace barfont::matrix
