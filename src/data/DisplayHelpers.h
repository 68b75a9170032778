#pragma once
// Texts for the screens: short numbers, and names in capitals.
//
// GetSmallFormat contract:
// - 1 000 000 or more: the value divided by 1 000 000 (in single precision) with at most one
//   decimal, none when it rounds to zero, then "M" (2000000 -> "2M", 2500000 -> "2.5M");
// - otherwise 1000 or more: the same over 1000 with "K" (1500 -> "1.5K", 1000 -> "1K");
// - otherwise the shortest text that reads back as the same float (12 -> "12", 2.5 -> "2.5").
// The decimal is rounded half up on the shortest decimal text of the quotient, so 1250 gives
// "1.3K" and 2050 (2.05 as a float is a hair below it) gives "2.1K", as a reader expects. A
// quotient that rounds up to the next thousand keeps its unit (999999 -> "1000K"). The separator
// is always a point, whatever the locale. NaN and infinities read "NaN", "Infinity", "-Infinity".
#include <string>
#include <string_view>

class DisplayHelpers {
public:
    DisplayHelpers() = delete;

    static std::string GetSmallFormat(float val);

    // The text in capitals, as the cards show names ("Éloïse" -> "ÉLOÏSE"): every character by
    // Unicode's one-to-one upper-case mapping (utf8proc's), so "ß" gives the capital "ẞ" and a
    // character without a capital (a digit, an emoji, "<") stays as it is. A byte that is not
    // part of valid UTF-8 becomes U+FFFD, so the result is always valid UTF-8.
    static std::string ToUpper(std::string_view utf8);
};
