// The add-in's dynamic symbol table holds the catalogue functions and the
// catalogue's entry points, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "addin/registry.h"

namespace {

// The lines a command prints, without their line ends.
std::vector<std::string> OutputLines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    lines.push_back(text);
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return lines;
}

std::set<std::string> DefinedDynamicSymbols() {
  std::set<std::string> symbols;
  for (const std::string& symbol :
       OutputLines(std::string(BARFONT_NM) + " -D --defined-only --format=just-symbols '" +
                   BARFONT_ADDIN_PATH + "'"))
    if (!symbol.empty()) symbols.insert(symbol);
  return symbols;
}

bool AnyLineHolds(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(Exports, ExactlyTheCatalogueFunctionsAndTheEntryPoints) {
  std::set<std::string> expected = {"GetFunctionCount", "GetFunctionData",
                                    "GetParameterDescription"};
  for (const barfont::FunctionRow& row : barfont::kFunctions)
    if (row.InLegacyCatalogue()) expected.insert(row.entryName);
  EXPECT_EQ(DefinedDynamicSymbols(), expected);
}

// The functions only the extension and the command offer leave no code in
// the add-in: no symbol of their encoders, nor of the registry's run-time
// lookup, in its whole symbol table.
TEST(Exports, NoCodeOfFunctionsOutsideTheCatalogue) {
  const std::vector<std::string> symbols =
      OutputLines(std::string(BARFONT_NM) +
                  " -C --defined-only --format=just-symbols '" BARFONT_ADDIN_PATH "'");
  ASSERT_TRUE(AnyLineHolds(symbols, "WriteCode39")) << "the symbol table is stripped";
  for (const char* name : {"Gs1128", "Gs1Check", "barfont::gs1::", "FindFunction", "Shortfall",
                           "matrix::", "ZBarcode", "Gs1DigitalLink", "Code128Shortest", "Itf14",
                           "Imb", "UPCE", "ISBN", "ISSN", "BookNumber", "typed_number::"})
    EXPECT_FALSE(AnyLineHolds(symbols, name)) << name;
}

// Full RELRO: a read-only segment after relocation, and every symbol bound
// at load time.
TEST(Exports, LinkedWithFullRelro) {
  const std::string readelf = std::string(BARFONT_READELF) + " -W ";
  EXPECT_TRUE(AnyLineHolds(OutputLines(readelf + "-l '" BARFONT_ADDIN_PATH "'"), "GNU_RELRO"));
  const std::vector<std::string> dynamic = OutputLines(readelf + "-d '" BARFONT_ADDIN_PATH "'");
  EXPECT_TRUE(AnyLineHolds(dynamic, "BIND_NOW") || AnyLineHolds(dynamic, "Flags: NOW"));
}

// The add-in needs the C library alone (and, in an instrumented build, the
// sanitizers' runtimes): no C++ runtime, which a host need not have.
TEST(Exports, NeedsTheCLibraryAlone) {
  const std::vector<std::string> dynamic =
      OutputLines(std::string(BARFONT_READELF) + " -W -d '" BARFONT_ADDIN_PATH "'");
  std::vector<std::string> needed;
  for (const std::string& line : dynamic)
    if (line.find("(NEEDED)") != std::string::npos) needed.push_back(line);
  ASSERT_FALSE(needed.empty());
  // An instrumented library also needs its sanitizers' runtimes and theirs.
  const auto instrumentation = [](const std::string& line) {
    for (const char* runtime :
         {"[libasan", "[libubsan", "[libtsan", "[libstdc++", "[libm.", "[libgcc_s"})
      if (line.find(runtime) != std::string::npos) return BARFONT_INSTRUMENTED != 0;
    return false;
  };
  for (const std::string& line : needed) {
    if (!instrumentation(line)) {
      EXPECT_NE(line.find("[libc.so.6]"), std::string::npos) << line;
    }
  }
}

}  // namespace
