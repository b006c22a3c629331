// What the fuzz targets share: calling the library the way the host does,
// with buffers of exactly the host's size on the heap so that AddressSanitizer
// sees any byte written or read past them, and the checks every call must
// pass. A broken check prints what broke and aborts, which libFuzzer reports
// as a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "addin/registry.h"

namespace barfont::fuzz {

// The message soEAN8 prints when it refuses an input, without a line end.
inline constexpr std::string_view kEan8Refusal =
    "Cannot process; you MUST enter a 7 digit NUMBER for this type of barcode. Do not use any "
    "spaces or dashes.";

struct EntryPick {
  const char* name;  // exported name
  EntryFunction function;
};

// The legacy catalogue row `selector` modulo their count.
EntryPick PickEntryPoint(uint8_t selector);

// The text the host would pass for these bytes: up to the first NUL.
std::string_view HostText(const uint8_t* data, size_t size);

// What one call gave: the result text and everything printed on standard
// output during it.
struct Outcome {
  std::string result;
  std::string printed;
  bool operator==(const Outcome&) const = default;
};

// Calls the entry point with `input` in a heap buffer of its exact length and
// a 256-byte ResultBuffer that holds no NUL beforehand, and checks the call:
// the input is left as it was, the result is NUL-terminated within 256 bytes,
// a non-empty result ends with one space, and nothing is printed except the
// EAN-8 refusal, exactly when soEAN8 refuses.
Outcome CallChecked(const EntryPick& entry, std::string_view input);

// Sends standard output (file descriptor 1) into a pipe that CallChecked
// drains after every call. For LLVMFuzzerInitialize.
void CaptureStdout();

// Everything printed on standard output since the last call.
std::string TakePrinted();

[[noreturn]] void Fail(const char* broken, const char* function, std::string_view input);

}  // namespace barfont::fuzz
