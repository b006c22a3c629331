#include <charconv>
#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

// The reason, built in place: the longest is the shortfall message with two
// three-digit counts, well inside a work string.
class Reason {
 public:
  Reason& operator<<(const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(text_ + at_, text, length);
    at_ += length;
    return *this;
  }
  Reason& operator<<(size_t number) {
    at_ = static_cast<size_t>(std::to_chars(text_ + at_, text_ + kWorkStringMaxLength, number).ptr -
                              text_);
    return *this;
  }
  const char* Text() {
    text_[at_] = '\0';
    return text_;
  }

 private:
  WorkString text_{};
  size_t at_ = 0;
};

const char* Shortfall(const char* input, size_t dataLength) {
  static WorkString digits;
  static Reason reason;
  reason = Reason();
  const size_t count = EanFilterDigits(input, digits);
  const EanDigitLayout layout = EanLayoutOf(count, dataLength);
  if (count == 0) return reason << "the text holds no digit", reason.Text();
  if (layout.data < dataLength)
    return reason << "it takes " << dataLength << " digits (" << dataLength + 1
                  << " with the check digit), the text holds " << count
                  << ": a part of a barcode, which no scanner reads",
           reason.Text();
  if (layout.Kept() < count)
    return reason << "the text holds " << count << " digits, more than the " << dataLength
                  << ", the check digit and an add-on of 2 or 5 that the barcode carries",
           reason.Text();
  // A typed check digit that the data do not give is replaced, as the
  // legacy functions do: the barcode still carries the data typed.
  return nullptr;
}

}  // namespace

const char* EAN8Shortfall(const char* input) {
  static WorkString digits;
  static Reason reason;
  reason = Reason();
  const size_t count = EanFilterDigits(input, digits);
  if (count == 7) return nullptr;
  if (count == 0) return reason << "the text holds no digit", reason.Text();
  return reason << "it takes exactly 7 digits, the text holds " << count, reason.Text();
}

const char* EAN13Shortfall(const char* input) { return Shortfall(input, 12); }
const char* UPCAShortfall(const char* input) { return Shortfall(input, 11); }

}  // namespace barfont
