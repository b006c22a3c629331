#include "encoders/matrix/matrix.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "encoders/gs1/gs1_check.h"
#include "encoders/matrix/modules.h"
#include "encoders/matrix/options.h"

namespace barfont::matrix {
namespace {

constexpr int kUtf8Eci = 26;

struct Traits {
  const char* name;  // as a refusal names the symbology
  int symbology;     // zint's
  int quietZone;
  bool gs1;
  size_t options;  // how many optional arguments the function takes
};

constexpr Traits TraitsOf(Function function) {
  switch (function) {
    case Function::kQrCode: return {"QR Code", BARCODE_QRCODE, kQrQuietZone, false, 2};
    case Function::kDataMatrix:
      return {"Data Matrix", BARCODE_DATAMATRIX, kDataMatrixQuietZone, false, 1};
    case Function::kAztec: return {"Aztec", BARCODE_AZTEC, kAztecQuietZone, false, 1};
    case Function::kGs1QrCode: return {"GS1 QR Code", BARCODE_QRCODE, kQrQuietZone, true, 2};
    case Function::kGs1DataMatrix:
      return {"GS1 Data Matrix", BARCODE_DATAMATRIX, kDataMatrixQuietZone, true, 1};
  }
  return {"", 0, 0, false, 0};
}

// Writes the refusal into `out`: the parts, cut to fit, anything outside
// printable ASCII shown as '?'.
class Refusal {
 public:
  explicit Refusal(Output& out) : out_(out) {}
  Refusal& operator<<(std::string_view part) {
    for (char c : part) {
      if (length_ + 1 >= kMaxRefusalBytes) break;
      out_[length_++] = c >= ' ' && c <= '~' ? c : '?';
    }
    out_[length_] = '\0';
    return *this;
  }
  Result Done() const { return {{}, {out_.data(), length_}}; }

 private:
  Output& out_;
  size_t length_ = 0;
};

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// zint's message without its "Error 123: " prefix.
std::string_view ZintReason(const zint_symbol& symbol) {
  std::string_view text(symbol.errtxt, strnlen(symbol.errtxt, sizeof symbol.errtxt));
  if (const size_t colon = text.find(": "); colon != std::string_view::npos && colon < 16)
    text.remove_prefix(colon + 2);
  return text;
}

// What the optional arguments ask of zint; 0 leaves zint's default.
struct ZintOptions {
  int option_1 = 0, option_2 = 0, option_3 = 0;
};

// The optional arguments as zint's options, or a refusal in `out`.
std::optional<Result> ReadOptions(Function function, std::span<const std::string_view> options,
                                  ZintOptions& symbol, Output& out) {
  const Traits traits = TraitsOf(function);
  const auto given = [&](size_t i) { return i < options.size() && !options[i].empty(); };
  if (options.size() > traits.options) {
    Refusal refusal(out);
    refusal << traits.name << " takes " << (traits.options == 1 ? "one" : "two")
            << " optional argument" << (traits.options == 1 ? "" : "s") << " after the text";
    return refusal.Done();
  }
  const auto refuse = [&](std::string_view what, std::string_view typed, std::string_view allowed) {
    Refusal refusal(out);
    refusal << traits.name << ": " << what << " '" << typed.substr(0, 20)
            << (typed.size() > 20 ? "..." : "") << "' is not " << allowed;
    return std::optional<Result>(refusal.Done());
  };
  switch (function) {
    case Function::kQrCode:
    case Function::kGs1QrCode:
      if (given(0)) {
        const std::optional<int> level = QrErrorCorrection(options[0]);
        if (!level) return refuse("error correction", options[0], "L, M, Q or H");
        symbol.option_1 = *level;
      }
      if (given(1)) {
        const std::optional<int> version = WholeNumber(options[1]);
        if (!version || *version < 1 || *version > 40)
          return refuse("version", options[1], "a version from 1 to 40");
        symbol.option_2 = *version;
      }
      break;
    case Function::kDataMatrix:
    case Function::kGs1DataMatrix:
      // Without a size, the smallest square that holds the data.
      symbol.option_3 = DM_SQUARE;
      if (given(0)) {
        const std::optional<int> size = DataMatrixSize(options[0]);
        if (!size) return refuse("size", options[0], "an ECC 200 size such as 24x24 or 16x48");
        symbol.option_2 = *size;
        symbol.option_3 = 0;
      }
      break;
    case Function::kAztec:
      if (given(0)) {
        const std::optional<int> level = AztecErrorCorrection(options[0]);
        if (!level) return refuse("error correction", options[0], "10, 23, 36 or 50 (percent)");
        symbol.option_1 = *level;
      }
      break;
  }
  return std::nullopt;
}

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

}  // namespace

Result Encode(Function function, std::string_view text, std::span<const std::string_view> options,
              Output& out) {
  const Traits traits = TraitsOf(function);
  if (text.empty()) return (Refusal(out) << traits.name << ": the text is empty").Done();
  if (text.find('\0') != std::string_view::npos)
    return (Refusal(out) << traits.name << ": the text holds a NUL").Done();

  // Our refusals first: zint is asked only for what they let through.
  ZintOptions asked;
  if (const std::optional<Result> refused = ReadOptions(function, options, asked, out))
    return *refused;
  std::string_view data = text;
  if (traits.gs1) {
    // Our check, with its messages and its newer table of AIs, the one
    // GS1128 makes; zint's own check is left out. zint takes the checked
    // text in brackets and puts its FNC1s as GS1 QR Code and GS1 Data
    // Matrix ask.
    while (!data.empty() && data.front() == ' ') data.remove_prefix(1);
    while (!data.empty() && data.back() == ' ') data.remove_suffix(1);
    Gs1Elements elements;
    if (const barfont::Refusal fault = CheckGs1ElementStrings(data, elements); !fault.Empty())
      return (Refusal(out) << traits.name << ": " << fault.Text()).Done();
  }

  const std::unique_ptr<zint_symbol, SymbolDeleter> owned(ZBarcode_Create());
  if (owned == nullptr) return (Refusal(out) << traits.name << ": out of memory").Done();
  zint_symbol& symbol = *owned;
  symbol.symbology = traits.symbology;
  // An option zint would override, or a symbol it would make against the
  // standard, is a refusal.
  symbol.warn_level = WARN_FAIL_ALL;
  if (asked.option_1 != 0) symbol.option_1 = asked.option_1;
  symbol.option_2 = asked.option_2;
  symbol.option_3 = asked.option_3;
  if (traits.gs1) {
    symbol.input_mode = GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;
  } else {
    // ASCII reads the same in every character set; anything else goes as
    // UTF-8 behind ECI 26. Without an ECI, zint would pick a legacy set
    // (ISO 8859-7 for Greek, Shift JIS for Japanese), and UTF-8 bytes sent
    // without one are read by zbar as Shift JIS.
    symbol.input_mode = UNICODE_MODE;
    if (!IsAscii(text)) symbol.eci = kUtf8Eci;
  }

  const int status = ZBarcode_Encode(&symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                     static_cast<int>(data.size()));
  if (status >= ZINT_ERROR) {
    Refusal refusal(out);
    refusal << traits.name << ": ";
    if (status == ZINT_ERROR_INVALID_DATA && !traits.gs1 && !IsAscii(text))
      refusal << "the text is not valid UTF-8";
    else if (status == ZINT_ERROR_TOO_LONG)
      refusal << "the text does not fit (" << ZintReason(symbol) << ")";
    else refusal << ZintReason(symbol);
    return refusal.Done();
  }
  if (symbol.width + 2 * traits.quietZone > kMaxGridModules ||
      symbol.rows + 2 * traits.quietZone > kMaxGridModules)
    return (Refusal(out) << traits.name << ": the symbol is larger than a FontString holds").Done();
  return FontStringOfModules(symbol, traits.quietZone, out);
}

}  // namespace barfont::matrix
