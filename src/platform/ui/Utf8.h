#pragma once
// Just enough UTF-8 for text entry and line breaking: code point boundaries and lengths in
// 16-bit units (the unit in which the game counts a name's length).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    // Byte length of the code point starting at s[i] (1 for a stray byte).
    static std::size_t CodePointLength(std::string_view s, std::size_t i);
    // Removes the last code point; false if s was empty.
    static bool PopBack(std::string& s);
    static std::size_t Utf16Length(std::string_view s);
    // The longest prefix that is at most maxUnits 16-bit units long, cut at a code point boundary.
    static std::string_view TruncateUtf16(std::string_view s, std::size_t maxUnits);
};

}  // namespace platform
