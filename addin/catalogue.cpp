// The catalogue functions: the legacy rows of the registry as the host
// discovers them.
#include <cstring>

#include "addin/registry.h"
#include "barfont/addin.h"

namespace barfont {
namespace {

// Copies `text` into a host field of 256 bytes: the text, NUL bytes up to the
// end, and a NUL in byte 255 whatever the text's length.
void CopyField(char* field, const char* text) {
  const size_t length = strnlen(text, BARFONT_BUFFER_SIZE - 1);
  std::memcpy(field, text, length);
  std::memset(field + length, 0, BARFONT_BUFFER_SIZE - length);
}

constexpr int kParameterCount = 2;  // the result and the input text

// The catalogue's texts, taken from the registry at compile time (see
// addin/registry.h).
struct CatalogueTexts {
  const char* entryName;
  const char* hostName;
  const char* resultDescription;
  const char* inputName;
  const char* inputDescription;
};
constexpr std::array<CatalogueTexts, BARFONT_FUNCTION_COUNT> MakeTexts() {
  std::array<CatalogueTexts, BARFONT_FUNCTION_COUNT> texts{};
  for (size_t i = 0; i < texts.size(); ++i) {
    const FunctionRow& row = LegacyRow(i);
    texts[i] = {row.entryName, row.hostName, row.description, row.arguments[0].name,
                row.arguments[0].description};
  }
  return texts;
}
constexpr std::array<CatalogueTexts, BARFONT_FUNCTION_COUNT> kTexts = MakeTexts();

const CatalogueTexts* RowAt(const uint16_t* index) {
  return *index < kTexts.size() ? &kTexts[*index] : nullptr;
}

}  // namespace
}  // namespace barfont

using barfont::CopyField;
using barfont::RowAt;

extern "C" {

void GetFunctionCount(uint16_t* count) { *count = BARFONT_FUNCTION_COUNT; }

void GetFunctionData(const uint16_t* function_index, char* entry_name, uint16_t* param_count,
                     uint32_t* param_types, char* host_name) {
  const auto* row = RowAt(function_index);
  if (row == nullptr) {
    entry_name[0] = '\0';
    host_name[0] = '\0';
    *param_count = 0;
    return;
  }
  CopyField(entry_name, row->entryName);
  CopyField(host_name, row->hostName);
  *param_count = barfont::kParameterCount;
  param_types[0] = BARFONT_PARAM_TYPE_TEXT;
  param_types[1] = BARFONT_PARAM_TYPE_TEXT;
}

void GetParameterDescription(const uint16_t* function_index, const uint16_t* param_index,
                             char* name, char* description) {
  name[0] = '\0';
  description[0] = '\0';
  const auto* row = RowAt(function_index);
  if (row == nullptr) return;
  if (*param_index == 0) {
    CopyField(description, row->resultDescription);
  } else if (*param_index == 1) {
    CopyField(name, row->inputName);
    CopyField(description, row->inputDescription);
  }
}

}  // extern "C"
