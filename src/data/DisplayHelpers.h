#pragma once
// Short number texts for the screens.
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

class DisplayHelpers {
public:
    DisplayHelpers() = delete;

    static std::string GetSmallFormat(float val);
};
