// The legacy entry points, and conversions, for the extension's tests.
#pragma once

#include <rtl/ustrbuf.hxx>
#include <rtl/ustring.hxx>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "addin/registry.h"
#include "barfont/addin.h"

namespace barfont::extension {

// The FontString the legacy host gets from the entry point of that host-side
// name: the bytes its ResultBuffer holds after the call.
inline std::string LegacyFontString(const char* hostName, const std::string& input) {
  const FunctionRow* row = FindFunction(hostName);
  if (row == nullptr || !row->InLegacyCatalogue()) return {};
  char result[BARFONT_BUFFER_SIZE] = {};
  row->entryPoint(result, input.c_str());
  return result;
}

// Sends descriptor 1 to /dev/null while it lives.
class StdoutToDevNull {
 public:
  StdoutToDevNull() : saved_(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~StdoutToDevNull() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  StdoutToDevNull(const StdoutToDevNull&) = delete;
  StdoutToDevNull& operator=(const StdoutToDevNull&) = delete;

 private:
  int saved_;
};

// Each byte b as the character U+00bb.
inline rtl::OUString Latin1(const std::string& bytes) {
  return rtl::OUString(bytes.data(), static_cast<sal_Int32>(bytes.size()),
                       RTL_TEXTENCODING_ISO_8859_1);
}

// A legacy FontString as the extension gives it: each byte b as U+00bb,
// the spaces at its ends as U+00A0.
inline rtl::OUString InCell(const std::string& bytes) {
  rtl::OUStringBuffer cell(Latin1(bytes));
  for (sal_Int32 i = 0; i < cell.getLength() && cell[i] == ' '; ++i) cell[i] = 0xA0;
  for (sal_Int32 i = cell.getLength(); i > 0 && cell[i - 1] == ' '; --i) cell[i - 1] = 0xA0;
  return cell.makeStringAndClear();
}

inline std::string Hex(const std::string& bytes) {
  std::string hex;
  char digits[4];
  for (const char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02x ", static_cast<unsigned char>(c));
    hex += digits;
  }
  return hex;
}

}  // namespace barfont::extension
