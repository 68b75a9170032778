/*
 * Plays float tweens from 0 to 10 in repeated loops and checks the value at and between loop ends,
 * the frame of completion, and how an endless loop is brought to an end. Time moves in frames of
 * 1/60 s, so a 0.5 s loop lasts 30 frames. Callbacks made with Mark leave their name and frame in
 * events, which the first test compares with the expected frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestSupport.h"

using namespace platform;

namespace {

class TweenLoops : public tween_test::TweenTest {};

struct LoopCase {
    LoopType type;
    const char* name;
    float at[7];  // at frames 15, 30, 31, 45, 60, 75, 90 of three 0.5 s loops from 0 to 10
};

TEST_F(TweenLoops, ValuesAtLoopBoundariesAndCompletionAfterTheLastLoop) {
    const int frames[7] = {15, 30, 31, 45, 60, 75, 90};
    const LoopCase cases[] = {
        {LoopType::Restart, "Restart", {5, 10, 1.f / 3, 5, 10, 5, 10}},
        {LoopType::Yoyo, "Yoyo", {5, 10, 10 - 1.f / 3, 5, 0, 5, 10}},
        {LoopType::Incremental, "Incremental", {5, 10, 10 + 1.f / 3, 15, 20, 25, 30}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        events.clear();
        float value = 0;
        Tween t = FloatTo(value, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete(Mark("done"));
        EXPECT_NEAR(t.Duration(), 1.5, 1e-9);
        int frame = 0;
        for (int i = 0; i < 7; ++i) {
            // The frames are counted from the start of the tween, so only the difference is
            // stepped: 15, 15, 1, 14 and so on.
            Step(frames[i] - frame);
            frame = frames[i];
            // Multiples of 30 are loop ends and must be exact. Frame 60 shows where loop two
            // ended, 10 for Restart and 0 for Yoyo.
            if (frames[i] % 30 == 0)
                EXPECT_EQ(value, c.at[i]) << "frame " << frames[i];
            else
                EXPECT_NEAR(value, c.at[i], 1e-4f) << "frame " << frames[i];
        }
        EXPECT_EQ(events, (std::vector<std::string>{"done@90"}));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenLoops, EndlessLoopsRunOnUntilCompletedAtTheEndOfTheirCurrentLoop) {
    float restart = 0, yoyo = 0;
    int completed = 0;
    Tween r = FloatTo(restart, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Tween y = FloatTo(yoyo, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    EXPECT_TRUE(std::isinf(r.Duration()));
    Step(600);  // twenty loops
    EXPECT_TRUE(r.IsActive());
    EXPECT_EQ(restart, 10.f);
    EXPECT_EQ(yoyo, 0.f);  // the twentieth loop went backward
    Step(10);              // a third into loop 21 (forward) and loop 21 of the restart
    r.Complete();
    // Loop 21 is odd, so it runs forward and ends at 10.
    y.Kill(true);
    EXPECT_EQ(restart, 10.f);
    EXPECT_EQ(yoyo, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(r.IsActive());
    EXPECT_FALSE(y.IsActive());
}

}  // namespace
