// Conversions between the tool's UTF-8 text and the library's 8-bit text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace barfont::cli {

// Each of U+0001 to U+00FF becomes that byte. Gives nullopt, with a reason,
// for malformed UTF-8 or any other character.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8, std::string& reason);

// Byte b becomes the character U+00bb.
std::string Latin1ToUtf8(std::string_view bytes);

// Two lowercase hex digits per byte, separated by spaces.
std::string ToHex(std::string_view bytes);

}  // namespace barfont::cli
