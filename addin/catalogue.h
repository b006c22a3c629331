// The FunctionCatalogue: the fourteen worksheet functions the host discovers
// through GetFunctionCount, GetFunctionData and GetParameterDescription.
#pragma once

#include <array>

#include "barfont/addin.h"

namespace barfont {

struct CatalogueRow {
  const char* entryName;  // exported name of the entry point
  // Upper case: the host matches a typed formula against this name exactly
  // and looks it up again in upper case when it evaluates the formula.
  const char* hostName;
  const char* resultDescription;  // parameter 0, which has no name
  const char* inputName;          // parameter 1
  const char* inputDescription;
};

inline constexpr int kParameterCount = 2;

inline constexpr std::array<CatalogueRow, BARFONT_FUNCTION_COUNT> kFunctionCatalogue{{
    {"soCode39", "CODE39", "Encoded Data For Code39", "Input Data", "Data To Be Encoded"},
    {"soCode39mod43", "CODE39MOD43", "Encoded Data For Code39mod43", "Input Data",
     "Data To Be Encoded"},
    {"soCode128", "CODE128", "Encoded Data For Code128", "Input Data", "Data To Be Encoded"},
    {"soCode128A", "CODE128A", "Encoded Data For Code128A", "Input Data", "Data To Be Encoded"},
    {"soCode128B", "CODE128B", "Encoded Data For Code128B", "Input Data", "Data To Be Encoded"},
    {"soCode128C", "CODE128C", "Encoded Data For Code128C", "Input Data", "Data To Be Encoded"},
    {"soCodabar", "CODABAR", "Data Formatted for Codabar", "Data To Be Encoded",
     "Data To Be Encoded"},
    {"soI2of5", "I2OF5", "Encoded Data For Interleaved 2 of 5", "Input Data",
     "Data To Be Encoded"},
    {"soI2of5mod10", "I2OF5MOD10", "Encoded Data For Interleaved 2 of 5 mod 10", "Input Data",
     "Data To Be Encoded"},
    {"soPostnet", "POSTNET", "Encoded Data For Postnet", "Input Data", "Data To Be Encoded"},
    {"soEAN8", "EAN8", "Encoded Data For EAN 8.  Must be 7 digits.", "Input Data",
     "Data To Be Encoded.  Must be 7 digits."},
    {"soEAN13", "EAN13", "Encoded Data For EAN 13", "Input Data", "Data To Be Encoded"},
    {"soUPCA", "UPCA", "Encoded Data For UPCa", "Input Data", "Data To Be Encoded"},
    {"soMSI", "MSI", "Encoded Data For MSI", "Input Data", "Data To Be Encoded"},
}};

}  // namespace barfont
