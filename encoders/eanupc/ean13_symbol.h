// The EAN-13 symbol that WriteEAN13 and the ISBN and ISSN encoders draw.
#pragma once

#include <cstddef>
#include <string_view>

namespace barfont {

inline constexpr size_t kEan13DataDigits = 12;  // the leading digit and the 11 of the bars

// The EAN-13 FontString of 1 to 12 data digits and of the add-on `addOn`
// ("" for none) into `fontString`; gives `fontString`. Fewer than 12 data
// digits draw the partial symbol that the legacy writer always drew.
const char* DrawEAN13(std::string_view data, std::string_view addOn, char* fontString);

}  // namespace barfont
