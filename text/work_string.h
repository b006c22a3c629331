// WorkString: a buffer for one of an encoder's texts, 255 characters and
// the NUL, the size of the host's result buffer.
#pragma once

#include <cstddef>

namespace barfont {

inline constexpr size_t kWorkStringBytes = 256;
inline constexpr size_t kWorkStringMaxLength = kWorkStringBytes - 1;

using WorkString = char[kWorkStringBytes];

}  // namespace barfont
