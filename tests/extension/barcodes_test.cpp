// What Calc asks the component about its functions.
#include <gtest/gtest.h>
#include <rtl/ref.hxx>

#include "addin/registry.h"
#include "extension/arguments.h"
#include "extension/barcodes.h"

namespace barfont::extension {
namespace {

TEST(ExtensionMethods, NamesInAnyCaseAndTheCatalogueTexts) {
  rtl::Reference<Barcodes> component(new Barcodes);
  EXPECT_EQ(component->getProgrammaticFuntionName("ean13"), "EAN13");
  EXPECT_EQ(component->getProgrammaticFuntionName("I2of5Mod10"), "I2OF5MOD10");
  EXPECT_EQ(component->getProgrammaticFuntionName("EAN14"), "");
  EXPECT_EQ(component->getDisplayFunctionName("UPCA"), "UPCA");
  EXPECT_EQ(component->getFunctionDescription("UPCA"), "Encoded Data For UPCa");
  EXPECT_EQ(component->getDisplayArgumentName("CODABAR", 0), "Data To Be Encoded");
  EXPECT_EQ(component->getArgumentDescription("EAN8", 0), "Data To Be Encoded.  Must be 7 digits.");
  EXPECT_EQ(component->getDisplayArgumentName("CODABAR", 1), "Strict");
  EXPECT_EQ(component->getDisplayArgumentName("CODABAR", 2), "");
  EXPECT_EQ(component->getFunctionDescription("code39"), "");
  EXPECT_EQ(component->getProgrammaticCategoryName("MSI"), "Add-In");
  EXPECT_EQ(component->getServiceName(), "org.barfont.Barcodes");
  EXPECT_TRUE(component->supportsService("com.sun.star.sheet.AddIn"));
  EXPECT_EQ(component->getCompatibilityNames("EAN8")[0].Name, "EAN8");
  EXPECT_EQ(component->getProgrammaticFuntionName("gs1128"), "GS1128");
  EXPECT_EQ(component->getFunctionDescription("GS1128"),
            "GS1-128 of element strings such as (01)09501101530003(10)AB1");
  EXPECT_EQ(component->getDisplayArgumentName("GS1128", 0), "Element strings");
}

// Every function of the registry, with its texts, and nothing beyond them.
TEST(ExtensionMethods, EveryRegistryFunctionWithItsTexts) {
  rtl::Reference<Barcodes> component(new Barcodes);
  for (const FunctionRow& row : kFunctions) {
    const rtl::OUString name = rtl::OUString::createFromAscii(row.hostName);
    EXPECT_EQ(component->getDisplayFunctionName(name), name);
    EXPECT_EQ(component->getFunctionDescription(name),
              rtl::OUString::createFromAscii(row.description));
    sal_Int32 count = static_cast<sal_Int32>(row.Arguments().size());
    for (sal_Int32 i = 0; i < count; ++i)
      EXPECT_EQ(component->getArgumentDescription(name, i),
                rtl::OUString::createFromAscii(row.Arguments()[size_t(i)].description));
    // No row lists the strict argument: every function that draws a linear
    // barcode has it last.
    if (TakesStrict(row)) {
      EXPECT_EQ(component->getDisplayArgumentName(name, count), "Strict") << row.hostName;
      EXPECT_EQ(component->getArgumentDescription(name, count),
                rtl::OUString::createFromAscii(kStrictArgument.description));
      ++count;
    }
    EXPECT_EQ(component->getDisplayArgumentName(name, count), "") << row.hostName;
    EXPECT_EQ(component->getDisplayArgumentName(name, -1), "") << row.hostName;
  }
}

}  // namespace
}  // namespace barfont::extension
