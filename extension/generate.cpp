// Writes what the UNO component says about each function of the registry,
// at build time, so that no method is listed by hand:
//   generate idl TEMPLATE OUTPUT   the IDL, its "@METHODS@" line replaced by
//                                  one method per function
//   generate methods OUTPUT        BARFONT_UNO_METHOD(NAME, ROW) (or
//                                  BARFONT_UNO_METHOD_OPTIONAL, with an
//                                  optional argument) for each function,
//                                  which extension/barcodes.h and
//                                  barcodes.cpp expand
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "addin/registry.h"

namespace {

std::string IdlMethods() {
  std::string methods;
  for (const barfont::FunctionRow& row : barfont::kFunctions) {
    methods += "    string " + std::string(row.hostName) + "(";
    // An optional argument is an `any`, which Calc leaves void when the
    // formula gives no value for it.
    for (size_t i = 0; i < row.Arguments().size(); ++i)
      methods += std::string(i == 0 ? "" : ", ") + "[in] " +
                 (row.Arguments()[i].optional ? "any" : "string") + " data" +
                 (i == 0 ? "" : std::to_string(i));
    methods += ") raises (com::sun::star::lang::IllegalArgumentException);\n";
  }
  return methods;
}

// BARFONT_UNO_METHOD for a function of one text argument,
// BARFONT_UNO_METHOD_OPTIONAL for one with an optional argument after it.
std::string CppMethods() {
  std::string methods = "// Generated from addin/registry.h: one line per function.\n";
  for (size_t i = 0; i < std::size(barfont::kFunctions); ++i) {
    const barfont::FunctionRow& row = barfont::kFunctions[i];
    const bool optional = row.Arguments().size() == 2 && row.RequiredArguments() == 1;
    if (row.RequiredArguments() != 1 || row.Arguments().size() > 2) {
      std::cerr << "generate: " << row.hostName << " has arguments no method form takes\n";
      std::exit(1);
    }
    methods += std::string(optional ? "BARFONT_UNO_METHOD_OPTIONAL(" : "BARFONT_UNO_METHOD(") +
               row.hostName + ", " + std::to_string(i) + ")\n";
  }
  return methods;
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

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "idl" && argc == 4) {
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string idl = text.str();
    const size_t at = idl.find("@METHODS@\n");
    if (!in || at == std::string::npos) {
      std::cerr << "generate: " << argv[2] << " has no @METHODS@ line\n";
      return 1;
    }
    idl.replace(at, std::string_view("@METHODS@\n").size(), IdlMethods());
    return Write(argv[3], idl) ? 0 : 1;
  }
  if (what == "methods" && argc == 3) return Write(argv[2], CppMethods()) ? 0 : 1;
  std::cerr << "usage: generate idl TEMPLATE OUTPUT | generate methods OUTPUT\n";
  return 2;
}
