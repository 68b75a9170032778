/*
 * Steps through UTF-8 by code point, with CodePointLength as the shared rule for where one ends.
 * Malformed bytes count as one-byte code points, so the loops keep advancing on bad input.
 */
#include "platform/ui/Utf8.h"

namespace platform {

// The index must be inside the string, because the lead byte is read before any length check.
std::size_t Utf8::CodePointLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    // A sequence cut off by the end of the string is treated as a stray byte.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

bool Utf8::PopBack(std::string& s) {
    if (s.empty()) return false;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
    if (CodePointLength(s, i) != s.size() - i) i = s.size() - 1;  // a broken sequence: drop one byte
    s.erase(i);
    return true;
}

std::size_t Utf8::Utf16Length(std::string_view s) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = CodePointLength(s, i);
        // Four-byte code points lie above U+FFFF and take a surrogate pair in UTF-16.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string_view Utf8::TruncateUtf16(std::string_view s, std::size_t maxUnits) {
    std::size_t units = 0, i = 0;
    while (i < s.size()) {
        const std::size_t n = CodePointLength(s, i);
        const std::size_t u = n == 4 ? 2 : 1;
        if (units + u > maxUnits) break;
        units += u;
        i += n;
    }
    return s.substr(0, i);
}

}  // namespace platform
