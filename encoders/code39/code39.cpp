#include "encoders/code39/code39.h"

#include <array>
#include <cstddef>

#include "text/text.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// Code 39 characters in value order (ISO/IEC 16388 table 1). The font draws
// each at its own code, except the space, which it draws at "=".
constexpr char kCode39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kCode39Values = 43;
static_assert(sizeof(kCode39Set) - 1 == kCode39Values);

constexpr char kStartStop = '!';
constexpr char kFontSpace = '=';

constexpr std::array<int, 256> MakeValueTable() {
  std::array<int, 256> table{};
  table.fill(-1);
  for (int value = 0; value < kCode39Values; ++value)
    table[static_cast<unsigned char>(kCode39Set[value])] = value;
  return table;
}
constexpr std::array<int, 256> kValueOf = MakeValueTable();

constexpr char FontCharOf(int value) {
  return kCode39Set[value] == ' ' ? kFontSpace : kCode39Set[value];
}

// The frame adds "!", "!" and a space; with the check character, four.
constexpr size_t kMaxPlainText = kWorkStringMaxLength - 3;
constexpr size_t kMaxCheckedText = kWorkStringMaxLength - 4;

// Writes "!", `body`, `check` (when not NUL), "!" and a space.
void Frame(WorkString& out, const char* body, size_t length, char check) {
  size_t at = 0;
  out[at++] = kStartStop;
  for (size_t i = 0; i < length; ++i) out[at++] = body[i];
  if (check != '\0') out[at++] = check;
  out[at++] = kStartStop;
  out[at++] = ' ';
  out[at] = '\0';
}

}  // namespace

const char* EncodeCode39(const char* input) {
  static WorkString trimmed, encoded, fontString;
  encoded[0] = fontString[0] = '\0';

  const ptrdiff_t length = WorkStringAssign(trimmed, TextTrimRight(TextTrimLeft(input)));
  if (length < 0 || static_cast<size_t>(length) > kMaxPlainText) return fontString;

  for (ptrdiff_t i = 0; i < length; ++i)
    encoded[i] = trimmed[i] == ' ' ? kFontSpace : trimmed[i];
  Frame(fontString, encoded, static_cast<size_t>(length), '\0');
  for (char* c = fontString; *c != '\0'; ++c) *c = ToUpperAscii(*c);
  return fontString;
}

const char* EncodeCode39Mod43(const char* input) {
  static TrimmedText trimmed;
  static WorkString filtered, encoded, fontString;
  filtered[0] = encoded[0] = fontString[0] = '\0';

  // Trimmed right first, then left.
  const size_t length = KeepTrimmed(trimmed, TextTrimLeft(TextTrimRight(input)));

  size_t kept = 0;
  for (size_t i = 0; i < length; ++i) {
    const char c = ToUpperAscii(trimmed[i]);
    if (kValueOf[static_cast<unsigned char>(c)] < 0) continue;
    if (kept == kMaxCheckedText) return fontString;
    filtered[kept++] = c;
  }
  filtered[kept] = '\0';

  int32_t sum = 0;
  for (size_t i = 0; i < kept; ++i) {
    const int value = kValueOf[static_cast<unsigned char>(filtered[i])];
    sum += value;
    encoded[i] = FontCharOf(value);
  }
  encoded[kept] = '\0';
  Frame(fontString, encoded, kept, FontCharOf(sum % kCode39Values));
  return fontString;
}

}  // namespace barfont
