#include "bench/workloads.h"

#include <zint.h>

#include <array>
#include <cstring>

#include "text/trimmed_input.h"

namespace barfont::bench {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kCodabarData = "0123456789$+-/.:";

constexpr ZintRecipe Same(int symbology, int option2 = 0, const char* note = nullptr) {
  return {symbology, option2, nullptr, "", "", note};
}
constexpr ZintRecipe DigitsOnly(int symbology, int option2 = 0, const char* note = nullptr) {
  return {symbology, option2, kDigits, "", "", note};
}

constexpr std::array kWorkloads{
    Workload{"CODE39", "INV-2026-0042", "", "PART-42 A/B.7$+% ", Same(BARCODE_CODE39)},
    Workload{"CODE39MOD43", "PO 987654 X", "", "PART-42 A/B.7$+% ", Same(BARCODE_CODE39, 1)},
    Workload{"CODE128", "Batch 2026/12-A 0042", "", "Order 12345678 ab/", Same(BARCODE_CODE128)},
    Workload{"CODE128A", "SN 12-345/ABC-6789 X", "", "SN 12-345/ABC-6789 X ",
             Same(BARCODE_CODE128, 0, "no fixed set A in zint: its automatic Code 128")},
    Workload{"CODE128B", "Order no. 12345-abcd", "", "Order no. 12345-abcd ",
             Same(BARCODE_CODE128B)},
    Workload{"CODE128C", "12345678901234567890", "", "1234567890",
             DigitsOnly(BARCODE_CODE128, 0, "no fixed set C in zint: its automatic Code 128")},
    Workload{"CODABAR",
             "123456-7890$",
             "",
             "123456-7890$+/.:",
             {BARCODE_CODABAR, 0, kCodabarData, "A", "B", "zint takes the start and stop"}},
    Workload{"I2OF5", "10012345678902", "", "1234567890", DigitsOnly(BARCODE_C25INTER)},
    Workload{"I2OF5MOD10", "1001234567890", "", "1234567890", DigitsOnly(BARCODE_C25INTER, 1)},
    Workload{"POSTNET", "12345-6789", "", "12345-6789 ", DigitsOnly(BARCODE_POSTNET)},
    Workload{"EAN8", "1234567", "123-4567", " -",
             DigitsOnly(BARCODE_EANX, 0, "zint's EAN of 7 digits")},
    Workload{"EAN13", "1234567890128", "", "978-3-16-148410-0 ",
             DigitsOnly(BARCODE_EANX_CHK, 0, "zint verifies the typed check digit")},
    Workload{"UPCA", "123456789012", "", "0-12345-67890-5 ",
             DigitsOnly(BARCODE_UPCA_CHK, 0, "zint verifies the typed check digit")},
    Workload{"MSI", "80523174", "", "1234567890", DigitsOnly(BARCODE_MSI_PLESSEY, 1)},
};

}  // namespace

std::span<const Workload> Workloads() { return kWorkloads; }

const Workload* FindWorkload(std::string_view function) {
  for (const Workload& workload : kWorkloads)
    if (workload.function == function) return &workload;
  return nullptr;
}

std::string LongInput(const Workload& workload, size_t length) {
  std::string text = workload.lead;
  const size_t patternLength = std::strlen(workload.pattern);
  for (size_t i = 0; text.size() < length; ++i) text += workload.pattern[i % patternLength];
  text.resize(length);
  return text;
}

std::string ZintInput(const ZintRecipe& recipe, const std::string& text) {
  std::string kept;
  for (char c : TrimSpaces(text))
    if (recipe.keep == nullptr || std::strchr(recipe.keep, c) != nullptr) kept += c;
  return recipe.prefix + kept + recipe.suffix;
}

}  // namespace barfont::bench
