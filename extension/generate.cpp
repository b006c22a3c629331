// Writes what the UNO component says about each function of the registry,
// at build time, so that no method is listed by hand:
//   generate idl TEMPLATE OUTPUT   the IDL, its "@METHODS@" line replaced by
//                                  one method per function
//   generate methods OUTPUT        BARFONT_UNO_METHOD(NAME, ROW) for each
//                                  linear function, with the strict argument
//                                  of extension/arguments.h
//                                  (BARFONT_UNO_METHOD_OPTIONSn for a 2D one
//                                  with n options), which extension/barcodes.h
//                                  and barcodes.cpp expand
//   generate description TEMPLATE OUTPUT
//                                  the Extension Manager's text, its
//                                  "@FUNCTIONS@" replaced by the names
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "addin/registry.h"
#include "extension/arguments.h"

namespace {

// A linear function takes the text, maybe its one option, and the strict
// argument; a 2D function the text and its options. A linear row with more
// options would need a call of its own: refused here, with a message.
bool RowsHaveCalls() {
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    if (barfont::extension::TakesStrict(row) && row.Arguments().size() > 2) {
      std::cerr << "generate: " << row.hostName
                << " is a linear function with options, which the extension cannot call\n";
      return false;
    }
  return true;
}

std::string IdlMethods() {
  std::string methods;
  for (const barfont::FunctionRow& row : barfont::kFunctions) {
    methods += "    string " + std::string(row.hostName) + "(";
    // An optional argument is `any`: Calc passes void for one left out, and
    // a number or a text for one given.
    for (size_t i = 0; i < barfont::extension::ArgumentCount(row); ++i)
      methods += std::string(i == 0 ? "" : ", ") + "[in] " +
                 (barfont::extension::ArgumentAt(row, i).optional ? "any" : "string") + " data" +
                 (i == 0 ? "" : std::to_string(i));
    methods += ") raises (com::sun::star::lang::IllegalArgumentException);\n";
  }
  return methods;
}

std::string CppMethods() {
  std::string methods = "// Generated from addin/registry.h: one line per function.\n";
  // BARFONT_UNO_METHOD for a linear function (the text and the strict
  // argument), BARFONT_UNO_METHOD_OPTION_STRICT for one with an option
  // between them; for a 2D one BARFONT_UNO_METHOD_OPTIONSn, n the count of
  // its options.
  for (size_t i = 0; i < std::size(barfont::kFunctions); ++i) {
    const barfont::FunctionRow& row = barfont::kFunctions[i];
    const size_t options = row.Arguments().size() - 1;
    const bool strict = barfont::extension::TakesStrict(row);
    methods +=
        std::string("BARFONT_UNO_METHOD") +
        (strict ? (options > 0 ? "_OPTION_STRICT" : "") : "_OPTIONS" + std::to_string(options)) +
        "(" + row.hostName + ", " + std::to_string(i) + ")\n";
  }
  return methods;
}

// "CODE39, CODE128 and GS1128".
std::string FunctionNames() {
  std::string names;
  const size_t count = std::size(barfont::kFunctions);
  for (size_t i = 0; i < count; ++i)
    names += std::string(i == 0           ? ""
                         : i + 1 == count ? " and "
                                          : ", ") +
             barfont::kFunctions[i].hostName;
  return names;
}

// Writes `text` to `path` unless the file holds it already, so that an
// unchanged registry rebuilds nothing downstream.
bool Write(const char* path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  std::stringstream held;
  held << old.rdbuf();
  if (old && held.str() == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

// The template at `path` with its `mark` replaced by `text`, into `output`.
int Fill(const char* path, std::string_view mark, const std::string& text, const char* output) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream held;
  held << in.rdbuf();
  std::string filled = held.str();
  const size_t at = filled.find(mark);
  if (!in || at == std::string::npos) {
    std::cerr << "generate: " << path << " has no " << mark << "\n";
    return 1;
  }
  filled.replace(at, mark.size(), text);
  return Write(output, filled) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (!RowsHaveCalls()) return 1;
  if (what == "idl" && argc == 4) return Fill(argv[2], "@METHODS@\n", IdlMethods(), argv[3]);
  if (what == "description" && argc == 4)
    return Fill(argv[2], "@FUNCTIONS@", FunctionNames(), argv[3]);
  if (what == "methods" && argc == 3) return Write(argv[2], CppMethods()) ? 0 : 1;
  std::cerr << "usage: generate idl|description TEMPLATE OUTPUT | generate methods OUTPUT\n";
  return 2;
}
