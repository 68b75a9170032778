/*
 * Animates colours, a 2D vector and a single alpha through getter and setter functions, and times
 * a delayed call.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace platform;

namespace {

class TweenValues : public tween_test::TweenTest {};

TEST_F(TweenValues, ColoursVectorsAndAlphaThroughGettersAndSetters) {
    Color tint = Color::white();
    Color faded{0.5f, 0.5f, 0.5f, 1};
    Vector2 anchor{0, 0};
    Tweens::To([&] { return tint; }, [&](const Color& c) { tint = c; }, Color(0.2f, 0.4f, 0.6f, 0.8f), 0.2f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return faded; }, [&](const Color& c) { faded = c; }, 0.f, 0.2f).SetEase(Ease::Linear);
    Tweens::To([&] { return anchor; }, [&](const Vector2& a) { anchor = a; }, Vector2(0.5f, 1), 0.2f);
    Step(6);
    // Half way from 1 to 0.4.
    EXPECT_NEAR(tint.g, 0.7f, 1e-5f);
    EXPECT_NEAR(faded.a, 0.5f, 1e-5f);
    faded.r = 1;  // someone else owns the colour channels meanwhile
    Step(6);
    EXPECT_EQ(tint, Color(0.2f, 0.4f, 0.6f, 0.8f));
    // The red set during the tween survives, so ToAlpha must take the other channels from the
    // current colour rather than from the one at its start.
    EXPECT_EQ(faded, Color(1, 0.5f, 0.5f, 0));
    EXPECT_EQ(anchor, Vector2(0.5f, 1));
}

TEST_F(TweenValues, DelayedCallsFireOnceAfterTheirDelay) {
    Tween call = Tweens::DelayedCall(0.5f, Mark("called"));
    // 0.5 s is 30 frames, so this stops one short. The 10 that follow would also reveal a second
    // call.
    Step(29);
    EXPECT_TRUE(events.empty());
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"called@30"}));
    EXPECT_FALSE(call.IsActive());
}

}  // namespace
