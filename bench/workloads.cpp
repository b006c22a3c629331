#include "bench/workloads.h"

#include <zint.h>

#include <array>
#include <cstring>

#include "addin/registry.h"

namespace barfont::bench {
namespace {

constexpr ZintRecipe Zint(int symbology, const char* data, const char* note = nullptr,
                          int option2 = 0) {
  return {symbology, option2, 0, data, note};
}
constexpr ZintRecipe kNoZint = {0, 0, 0, nullptr, "zint makes no such result"};

constexpr std::array kWorkloads{
    Workload{"CODE39", "INV-2026-0042", "", "PART-42 A/B.7$+% ", "INV~42",
             Zint(BARCODE_CODE39, "INV-2026-0042")},
    Workload{"CODE39MOD43", "PO 987654 X", "", "PART-42 A/B.7$+% ", "~~",
             Zint(BARCODE_CODE39, "PO 987654 X", nullptr, 1)},
    Workload{"CODE128", "Batch 2026/12-A 0042", "", "Order 12345678 ab/", "\xE9",
             Zint(BARCODE_CODE128, "Batch 2026/12-A 0042")},
    Workload{"CODE128A", "SN 12-345/ABC-6789 X", "", "SN 12-345/ABC-6789 X ", "SN\xE9",
             Zint(BARCODE_CODE128, "SN 12-345/ABC-6789 X",
                  "no fixed set A in zint: its automatic Code 128")},
    Workload{"CODE128B", "Order no. 12345-abcd", "", "Order no. 12345-abcd ", "Order\xE9",
             Zint(BARCODE_CODE128B, "Order no. 12345-abcd")},
    Workload{"CODE128C", "12345678901234567890", "", "1234567890", "ABC",
             Zint(BARCODE_CODE128, "12345678901234567890",
                  "no fixed set C in zint: its automatic Code 128")},
    Workload{"CODABAR", "123456-7890$", "", "123456-7890$+/.:", "ABCX",
             Zint(BARCODE_CODABAR, "A123456-7890$B", "zint takes the start and stop")},
    Workload{"I2OF5", "10012345678902", "", "1234567890", "ABC",
             Zint(BARCODE_C25INTER, "10012345678902")},
    Workload{"I2OF5MOD10", "1001234567890", "", "1234567890", "ABC",
             Zint(BARCODE_C25INTER, "1001234567890", nullptr, 1)},
    Workload{"POSTNET", "12345-6789", "", "12345-6789 ", "ABC", Zint(BARCODE_POSTNET, "123456789")},
    Workload{"EAN8", "1234567", "123-4567", " -", "ABC",
             Zint(BARCODE_EANX, "1234567", "zint's EAN of 7 digits")},
    Workload{"EAN13", "1234567890128", "", "978-3-16-148410-0 ", "ABC",
             Zint(BARCODE_EANX_CHK, "1234567890128", "zint verifies the typed check digit")},
    Workload{"UPCA", "123456789012", "", "0-12345-67890-5 ", "ABC",
             Zint(BARCODE_UPCA_CHK, "123456789012", "zint verifies the typed check digit")},
    Workload{"MSI", "80523174", "", "1234567890", "ABC",
             Zint(BARCODE_MSI_PLESSEY, "80523174", nullptr, 1)},
    Workload{"GS1128",
             "(01)04012345678901(17)271231(10)L2026-07(21)SN0042",
             "(01)04012345678901(17)271231(10)",
             "L2026-07(21)SN0042",
             "(01)04012345678901(17)271231(10)L2026-07(21)SN0042(17)271231",
             {BARCODE_GS1_128, 0, GS1PARENS_MODE,
              "(01)04012345678901(17)271231(10)L2026-07(21)SN0042", nullptr}},
    Workload{"UPCE", "01234565", "", "0-12345-00006-5 ", "01234566",
             Zint(BARCODE_UPCE_CHK, "01234565")},
    Workload{"ISBN", "ISBN 978-3-16-148410-0", "ISBN ", "978-3-16-148410-0 ", "978-3-16-148410-1",
             Zint(BARCODE_ISBNX, "9783161484100")},
    Workload{"ISSN", "ISSN 0317-8471", "", "ISSN 0317-8471 ", "ISSN 0317-8472",
             Zint(BARCODE_EANX_CHK, "9770317847001", "zint's EAN-13 of the 977 number")},
    Workload{"GS1DIGITALLINK", "(01)09520123456788(10)ABC1(21)12345", "(01)09520123456788(10)",
             "ABC1(21)12345", "(17)180426", kNoZint},
    Workload{"ITF14", "1540014128876", "", "1540014128876 ", "154001412887",
             Zint(BARCODE_ITF14, "1540014128876")},
    Workload{"IMB", "01234567094987654321 01234567891", "", "01234567094987654321 ",
             "0123456709498765432", Zint(BARCODE_USPS_IMAIL, "01234567094987654321-01234567891")},
};

constexpr bool HasWorkload(std::string_view function) {
  for (const Workload& workload : kWorkloads)
    if (workload.function == function) return true;
  return false;
}

// Every linear function of the registry has its workload, and every
// workload is a linear function's.
constexpr bool EveryLinearRowHasItsWorkload() {
  size_t linear = 0;
  for (const FunctionRow& row : kFunctions) {
    if (row.kind != FunctionKind::kLinear) continue;
    ++linear;
    if (!HasWorkload(row.hostName)) return false;
  }
  return linear == kWorkloads.size();
}
static_assert(EveryLinearRowHasItsWorkload(),
              "a linear row of addin/registry.h has no workload in bench/workloads.cpp");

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

}  // namespace barfont::bench
