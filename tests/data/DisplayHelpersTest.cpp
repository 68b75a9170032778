// The short number texts: the K and M units at their thresholds, one decimal rounded half up on
// the number as written (carrying into the whole part), and the plain text below a thousand.
// Names in capitals: every script's letters, the characters without a capital, and bytes that are
// not UTF-8.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/DisplayHelpers.h"

namespace {

TEST(DisplayHelpersTest, SmallFormat) {
    struct Case {
        float value;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.f, "0"},           {12.f, "12"},         {2.5f, "2.5"},        {0.1f, "0.1"},
        {999.f, "999"},       {999.5f, "999.5"},    {-1500.f, "-1500"},   {1000.f, "1K"},
        {1040.f, "1K"},       {1050.f, "1.1K"},     {1250.f, "1.3K"},     {1500.f, "1.5K"},
        {1960.f, "2K"},       {2050.f, "2.1K"},     {9950.f, "10K"},      {999999.f, "1000K"},
        {1000000.f, "1M"},    {1234567.f, "1.2M"},  {2000000.f, "2M"},    {2500000.f, "2.5M"},
        {19990000.f, "20M"},  {1e9f, "1000M"},      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},    {-inf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayHelpers::GetSmallFormat(c.value), c.text) << c.value;
}

TEST(DisplayHelpersTest, UpperCaseCoversEveryScriptAndNeverBreaksTheText) {
    const struct {
        const char* what;
        std::string text, upper;
    } cases[] = {
        {"ASCII with markup and digits", "zed <b>the</b> Bold_99", "ZED <B>THE</B> BOLD_99"},
        {"Latin accents", "\xC3\x89lo\xC3\xAFse", "\xC3\x89LO\xC3\x8FSE"},  // Éloïse -> ÉLOÏSE
        {"more Latin", "fran\xC3\xA7ois \xC3\xB8ystein \xC5\x93",          // ç ø œ
         "FRAN\xC3\x87OIS \xC3\x98YSTEIN \xC5\x92"},
        {"German sharp s", "stra\xC3\x9F" "e", "STRA\xE1\xBA\x9E" "E"},  // ß -> ẞ
        {"Greek, final sigma too", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 \xCF\x82",  // σοφία ς
         "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91 \xCE\xA3"},                        // ΣΟΦΊΑ Σ
        {"Cyrillic", "\xD1\x91\xD0\xB6\xD0\xB8\xD0\xBA",  // ёжик -> ЁЖИК
         "\xD0\x81\xD0\x96\xD0\x98\xD0\x9A"},
        {"a four-byte emoji", "ok\xF0\x9F\x98\x80!", "OK\xF0\x9F\x98\x80!"},
        {"already capitals", "\xC3\x89LO\xC3\x8FSE", "\xC3\x89LO\xC3\x8FSE"},
        {"empty", "", ""},
        {"a stray byte", "a\xFF" "b", "A\xEF\xBF\xBD" "B"},
        {"a cut sequence at the end", "ab\xC3", "AB\xEF\xBF\xBD"},
        {"a lead byte before a letter", "\xC3" "a", "\xEF\xBF\xBD" "A"},
        {"an overlong slash", "\xC0\xAF" "x", "\xEF\xBF\xBD\xEF\xBF\xBD" "X"},
        {"an encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a NUL byte", std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayHelpers::ToUpper(c.text), c.upper) << c.what;
}

}  // namespace
