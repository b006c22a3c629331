// What Calc asks the component about its functions.
#include <gtest/gtest.h>
#include <rtl/ref.hxx>

#include "extension/addin.h"

namespace barfont::extension {
namespace {

TEST(ExtensionAddIn, NamesInAnyCaseAndTheCatalogueTexts) {
  rtl::Reference<BarcodesAddIn> addIn(new BarcodesAddIn);
  EXPECT_EQ(addIn->getProgrammaticFuntionName("ean13"), "EAN13");
  EXPECT_EQ(addIn->getProgrammaticFuntionName("I2of5Mod10"), "I2OF5MOD10");
  EXPECT_EQ(addIn->getProgrammaticFuntionName("EAN14"), "");
  EXPECT_EQ(addIn->getDisplayFunctionName("UPCA"), "UPCA");
  EXPECT_EQ(addIn->getFunctionDescription("UPCA"), "Encoded Data For UPCa");
  EXPECT_EQ(addIn->getDisplayArgumentName("CODABAR", 0), "Data To Be Encoded");
  EXPECT_EQ(addIn->getArgumentDescription("EAN8", 0), "Data To Be Encoded.  Must be 7 digits.");
  EXPECT_EQ(addIn->getDisplayArgumentName("CODABAR", 1), "");
  EXPECT_EQ(addIn->getFunctionDescription("code39"), "");
  EXPECT_EQ(addIn->getProgrammaticCategoryName("MSI"), "Add-In");
  EXPECT_EQ(addIn->getServiceName(), "org.barfont.Barcodes");
  EXPECT_TRUE(addIn->supportsService("com.sun.star.sheet.AddIn"));
  EXPECT_EQ(addIn->getCompatibilityNames("EAN8")[0].Name, "EAN8");
  EXPECT_EQ(addIn->getProgrammaticFuntionName("gs1128"), "GS1128");
  EXPECT_EQ(addIn->getFunctionDescription("GS1128"),
            "GS1-128 of element strings such as (01)09501101530003(10)AB1");
  EXPECT_EQ(addIn->getDisplayArgumentName("GS1128", 0), "Element strings");
}

}  // namespace
}  // namespace barfont::extension
