// What a cell gets from a linear function: the one implementation that every
// host calls (the UNO component, the command), in bytes, without UNO. The
// host turns its text into Latin-1 bytes, one a character, and the result
// into its own text.
#pragma once

#include <cstdint>
#include <string>

#include "addin/registry.h"
#include "glyphs/reading.h"
#include "glyphs/typed.h"
#include "text/encoding.h"

namespace barfont::cell {

// The longest text a cell passes, as the legacy host passes it.
inline constexpr size_t kMaxTextLength = kWorkStringMaxLength;

enum class Check : uint8_t {
  // The extension's cell: a FontString that a scanner reads whole and that
  // carries data, else a refusal.
  kScans,
  // As kScans, and `warning` says how the barcode scans other than typed
  // (the command's warnings).
  kWarn,
  // As kScans, and refused where the barcode scans other than typed (the
  // strict argument, the command's --strict), with the warning as reason.
  kAsTyped,
};

struct Linear {
  // The FontString (or plain text), or the refusal with its reason.
  Encoding encoding;
  // The refusal is kAsTyped's: the barcode would scan other than typed.
  bool refusedAsTyped = false;
  // What a scanner reads from the FontString (a row with a font, once it
  // encodes).
  glyphs::Reading reading;
  // kWarn and kAsTyped: how the barcode scans other than typed, or "".
  std::string warning;
};

// The result of `row` (FunctionKind::kLinear) for `input`, at most
// kMaxTextLength Latin-1 bytes and a NUL, and the row's option (nullptr when
// left out): the empty text, unrefused, for an empty input. Allocates only
// for a warning. Safe to call from any thread at once.
void Evaluate(const FunctionRow& row, const char* input, const char* option, Check check,
              Linear& out);

// What a cell of the legacy add-in shows, for a row of its catalogue: the
// bytes of its entry point (but for EAN-8's message on standard output),
// which a barcode need not scan or carry data; their reading and, with kWarn
// and kAsTyped, the warning. Refused only where the entry point gives the
// empty text, or with kAsTyped where the barcode would scan other than
// typed.
void EvaluateLegacy(const FunctionRow& row, const char* input, Check check, Linear& out);

}  // namespace barfont::cell
