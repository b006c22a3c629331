// The three catalogue functions with any function and parameter index (the
// first four bytes, little-endian), every buffer of exactly the host's size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "fuzz/harness.h"

namespace {

constexpr unsigned char kUnwritten = 0xA5;
constexpr uint32_t kUntouchedType = 7;

std::unique_ptr<char[]> HostField() {
  auto field = std::make_unique<char[]>(BARFONT_BUFFER_SIZE);
  std::memset(field.get(), kUnwritten, BARFONT_BUFFER_SIZE);
  return field;
}

template <typename T>
std::unique_ptr<T> HostValue(T value) {
  return std::make_unique<T>(value);
}

[[noreturn]] void Fail(const char* broken, const char* function, uint16_t f, uint16_t p) {
  const char index[] = {static_cast<char>(f & 0xFF), static_cast<char>(f >> 8),
                        static_cast<char>(p & 0xFF), static_cast<char>(p >> 8)};
  barfont::fuzz::Fail(broken, function, std::string_view(index, sizeof index));
}

// A field must hold `expected` followed by NUL bytes up to its end.
bool HoldsPadded(const char* field, const char* expected) {
  const size_t length = std::strlen(expected);
  if (std::memcmp(field, expected, length) != 0) return false;
  for (size_t i = length; i < BARFONT_BUFFER_SIZE; ++i)
    if (field[i] != '\0') return false;
  return true;
}

// A field that was only emptied.
bool Emptied(const char* field) {
  return field[0] == '\0' && std::memchr(field, '\0', BARFONT_BUFFER_SIZE) == field;
}

void CheckFunctionData(uint16_t f, uint16_t p) {
  const auto index = HostValue(f);
  const auto count = HostValue(uint16_t{0xAAAA});
  const auto types = std::make_unique<uint32_t[]>(2);
  types[0] = types[1] = kUntouchedType;
  const auto entry = HostField(), host = HostField();
  GetFunctionData(index.get(), entry.get(), count.get(), types.get(), host.get());

  if (*index != f) Fail("GetFunctionData changed its index", "GetFunctionData", f, p);
  if (f < BARFONT_FUNCTION_COUNT) {
    const barfont::FunctionRow& row = barfont::LegacyRow(f);
    if (!HoldsPadded(entry.get(), row.entryName) || !HoldsPadded(host.get(), row.hostName) ||
        *count != 2 || types[0] != BARFONT_PARAM_TYPE_TEXT || types[1] != BARFONT_PARAM_TYPE_TEXT)
      Fail("a catalogue row answered wrongly", "GetFunctionData", f, p);
  } else if (!Emptied(entry.get()) || !Emptied(host.get()) || *count != 0 ||
             types[0] != kUntouchedType || types[1] != kUntouchedType) {
    Fail("an unknown index did not give empty names", "GetFunctionData", f, p);
  }
}

void CheckParameterDescription(uint16_t f, uint16_t p) {
  const auto function = HostValue(f), parameter = HostValue(p);
  const auto name = HostField(), description = HostField();
  GetParameterDescription(function.get(), parameter.get(), name.get(), description.get());

  if (*function != f || *parameter != p)
    Fail("GetParameterDescription changed an index", "GetParameterDescription", f, p);
  bool right = false;
  if (f >= BARFONT_FUNCTION_COUNT || p > 1) {
    right = Emptied(name.get()) && Emptied(description.get());
  } else if (p == 0) {
    right =
        Emptied(name.get()) && HoldsPadded(description.get(), barfont::LegacyRow(f).description);
  } else {
    const barfont::Argument& input = barfont::LegacyRow(f).arguments[0];
    right =
        HoldsPadded(name.get(), input.name) && HoldsPadded(description.get(), input.description);
  }
  if (!right) Fail("a wrong parameter description", "GetParameterDescription", f, p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  barfont::fuzz::CaptureStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t bytes[4] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  const auto f = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  const auto p = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);

  const auto count = HostValue(uint16_t{0});
  GetFunctionCount(count.get());
  if (*count != BARFONT_FUNCTION_COUNT) Fail("a wrong function count", "GetFunctionCount", f, p);
  CheckFunctionData(f, p);
  CheckParameterDescription(f, p);
  if (!barfont::fuzz::TakePrinted().empty())
    Fail("something printed on standard output", "the catalogue", f, p);
  return 0;
}
