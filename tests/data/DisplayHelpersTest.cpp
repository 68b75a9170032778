// The short number texts: the K and M units at their thresholds, one decimal rounded half up on
// the number as written (carrying into the whole part), and the plain text below a thousand.
#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
