/*
 * Checks that seeded random numbers repeat and keep to their ranges, and that log captures nest
 * and keep message bytes unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

TEST(RandomNumbers, SeededRunsRepeatAndStayInTheirRanges) {
    // Reseeds on each call, so two calls must give equal lists. Integer and float draws alternate,
    // so both must repeat from the one seed.
    auto draw = [] {
        Random::InitState(99);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) out.push_back(static_cast<float>(Random::Range(0, 10)) + Random::Range(-13.f, 13.f));
        return out;
    };
    EXPECT_EQ(draw(), draw());

    Random::InitState(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(-2, 3);  // upper bound excluded
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        const float f = Random::Range(1.5f, 2.5f);  // both bounds included
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f);
    }
    // The values -2, -1, 0, 1 and 2 must all turn up, so neither the lower bound nor the last
    // value below the upper one is lost.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(7, 7), 7);  // an empty range gives its lower bound
}

TEST(LogFacade, CapturesKeepMessagesByteForByteAndNest) {
    SetLogQuiet(true);
    LogCapture outer;
    Debug::Log("Le héros est tombé");
    {
        LogCapture inner;
        Debug::LogWarning("Aucun monstre à frapper");
        Debug::LogError("Échec");
        EXPECT_EQ(inner.entries().size(), 2u);
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "Échec"));
    }
    // The outer capture also received the two messages logged while the inner one was open: 1 + 2
    // = 3.
    EXPECT_EQ(outer.entries().size(), 3u);
    // The letter é is spelled as its UTF-8 bytes C3 A9, so a changed source encoding can't alter
    // both sides alike.
    EXPECT_EQ(outer.entries()[0].message, "Le h\xc3\xa9ros est tomb\xc3\xa9");
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "Aucun monstre à frapper"));
    // The text was logged, but as an error; level and text must both match.
    EXPECT_FALSE(outer.Contains(LogLevel::Info, "Échec"));
}

}  // namespace
