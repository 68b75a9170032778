/*
 * Checks easing at two levels: the curve function on its own against a table of sampled values,
 * then whole tweens stepped through frames to see which curve each one picked. The second part
 * changes the static default ease that tweens share, so the order of setting it, creating tweens
 * and stepping matters.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1 (values worked out from the curves' definitions)
};

const EaseCase kEases[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, "InSine", {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, "OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

TEST(TweenEase, CurvesMatchTheirDefinitionsAtSamplePoints) {
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(EaseValue(c.ease, ts[i]), c.at[i], 2e-6f) << "t = " << ts[i];
        // Ends are exact and progress outside [0, 1] is held at the ends.
        EXPECT_EQ(EaseValue(c.ease, 0.f), 0.f);
        EXPECT_EQ(EaseValue(c.ease, 1.f), 1.f);
        // Without the hold, InQuad would give 0.25 at -0.5 and 2.25 at 1.5.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.f);
    }
}

class TweenEaseDefault : public tween_test::TweenTest {};

TEST_F(TweenEaseDefault, TweensWithoutAnEaseUseTheDefaultOfTheirCreationSequencesLinear) {
    EXPECT_EQ(Tweens::defaultEase, Ease::OutQuad);
    float plain = 0, changed = 0, stepped = 0;
    FloatTo(plain, 1.f, 0.5f);
    Tweens::defaultEase = Ease::InQuad;
    FloatTo(changed, 1.f, 0.5f);
    // Put back before any frame runs, so a tween that looked up the default while updating would
    // move `changed` to 0.75, not 0.25.
    Tweens::defaultEase = Ease::OutQuad;
    // The sequence's own timeline is linear; its step keeps its own (linear) ease.
    Tweens::NewSequence().Append(FloatTo(stepped, 1.f, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f);
    // 15 frames of 1/60 s are 0.25 s, half of each 0.5 s tween: OutQuad gives 0.75, InQuad 0.25,
    // Linear 0.5. An OutQuad timeline over the 1 s sequence would put `stepped` at 0.875.
    Step(15);
    EXPECT_NEAR(plain, 0.75f, 1e-5f);
    EXPECT_NEAR(changed, 0.25f, 1e-5f);
    EXPECT_NEAR(stepped, 0.5f, 1e-5f);
}

}  // namespace
