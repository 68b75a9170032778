#include "data/DisplayHelpers.h"

#include <charconv>
#include <cmath>

#include <utf8proc.h>

namespace {

// The shortest text that reads back as v, in plain (never exponent) notation: locale-free.
std::string ShortestFixed(float v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc{}) return std::to_string(v);
    return std::string(buffer, end);
}

// Increments a string of decimal digits by one ("99" -> "100").
std::string Increment(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

// A non-negative value with at most one decimal, none when it is zero, rounded half up.
std::string OneDecimal(float v) {
    const std::string text = ShortestFixed(v);
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    std::string whole = text.substr(0, point);
    const std::string fraction = text.substr(point + 1);
    int tenth = fraction[0] - '0';
    if (fraction.size() > 1 && fraction[1] >= '5') ++tenth;
    if (tenth == 10) {
        tenth = 0;
        whole = Increment(whole);
    }
    return tenth == 0 ? whole : whole + "." + static_cast<char>('0' + tenth);
}

}  // namespace

std::string DisplayHelpers::GetSmallFormat(float val) {
    if (std::isnan(val)) return "NaN";
    if (std::isinf(val)) return val > 0 ? "Infinity" : "-Infinity";
    if (val >= 1000000.0f) return OneDecimal(val / 1000000.0f) + "M";
    if (val >= 1000.0f) return OneDecimal(val / 1000.0f) + "K";
    // Below 1000 nothing is large; a tiny fraction keeps its digits rather than an exponent.
    return ShortestFixed(val);
}

std::string DisplayHelpers::ToUpper(std::string_view utf8) {
    constexpr utf8proc_int32_t REPLACEMENT_CHARACTER = 0xFFFD;
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        utf8proc_int32_t codePoint = -1;
        const utf8proc_ssize_t n =
            utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(utf8.size() - i), &codePoint);
        codePoint = n > 0 ? utf8proc_toupper(codePoint) : REPLACEMENT_CHARACTER;
        i += n > 0 ? static_cast<std::size_t>(n) : 1;
        utf8proc_uint8_t encoded[4];
        const auto length = static_cast<std::size_t>(utf8proc_encode_char(codePoint, encoded));
        out.append(reinterpret_cast<const char*>(encoded), length);
    }
    return out;
}
