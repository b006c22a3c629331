// The add-in's dynamic symbol table holds the catalogue functions and the
// catalogue's entry points, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "addin/catalogue.h"

namespace {

std::set<std::string> DefinedDynamicSymbols() {
  const std::string command =
      std::string(BARFONT_NM) + " -D --defined-only --format=just-symbols '" BARFONT_ADDIN_PATH "'";
  std::set<std::string> symbols;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return symbols;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string symbol = line;
    while (!symbol.empty() && (symbol.back() == '\n' || symbol.back() == '\r')) symbol.pop_back();
    if (!symbol.empty()) symbols.insert(symbol);
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return symbols;
}

TEST(Exports, ExactlyTheCatalogueFunctionsAndTheEntryPoints) {
  std::set<std::string> expected = {"GetFunctionCount", "GetFunctionData",
                                    "GetParameterDescription"};
  for (const barfont::CatalogueRow& row : barfont::kFunctionCatalogue) expected.insert(row.entryName);
  EXPECT_EQ(DefinedDynamicSymbols(), expected);
}

}  // namespace
