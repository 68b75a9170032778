#include "data/DisplayHelpers.h"

#include <charconv>
#include <cmath>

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
