/*
 * Checks when tweens start, move and end against game time, unscaled time, delays, time scales and
 * pauses. Expected frames come from dividing seconds by 1/60 s, so 0.4 s is 24 frames.
 * Time::timeScale is shared by all game-time tweens, while SetTimeScale acts on a single one. The
 * test of an hour advances the clock and the tweens directly; the others go through Step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestSupport.h"

using namespace platform;

namespace {

class TweenTiming : public tween_test::TweenTest {};

// One set of clock settings with the frame on which the tween must complete.
struct TimingCase {
    const char* name;
    float delay, duration;
    bool unscaled;
    float globalScale, tweenScale;
    int endFrame;  // first frame whose time reaches delay + duration on the tween's clock
};

TEST_F(TweenTiming, EndsOnTheExactFrameWithTheExactEndValueAndCompletesOnce) {
    // The tween's own scale also speeds up its delay: (0.25 + 0.4) / 2 = 0.325 s is 19.5 frames,
    // so the tween ends on frame 20. At 0.9 game speed, 0.3 / 0.9 s is exactly 20 frames, where a
    // sum a little too small would end one frame late.
    const TimingCase cases[] = {
        {"0.4 s", 0, 0.4f, false, 1, 1, 24},
        {"0.5 s", 0, 0.5f, false, 1, 1, 30},
        {"delay 0.25 + 0.4 s", 0.25f, 0.4f, false, 1, 1, 39},
        {"unscaled while time stands still", 0, 0.4f, true, 0, 1, 24},
        {"half game speed", 0, 0.4f, false, 0.5f, 1, 48},
        {"tween at half speed", 0, 0.4f, false, 1, 0.5f, 48},
        {"unscaled, delayed, tween at double speed", 0.25f, 0.4f, true, 0, 2, 20},
        {"0.3 s at 0.9 game speed (summed frame times fall short)", 0, 0.3f, false, 0.9f, 1, 20},
        {"no duration", 0, 0, false, 1, 1, 1},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Time::timeScale = c.globalScale;
        float value = 0.7f;  // to 0.1: 0.7 + (0.1 - 0.7) * 1 misses 0.1 in float
        int completed = 0;
        Tween t = FloatTo(value, 0.1f, c.duration)
                      .SetEase(Ease::Linear)
                      .SetDelay(c.delay)
                      .SetUpdate(c.unscaled)
                      .SetTimeScale(c.tweenScale)
                      .OnComplete([&] { ++completed; });
        // Stops one frame before the end, so that completing early fails here and completing late
        // fails after the next step.
        Step(c.endFrame - 1);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(t.IsActive());
        if (c.duration > 0) {
            EXPECT_GT(value, 0.1f);
        }
        Step(1);
        EXPECT_EQ(value, 0.1f);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(t.IsActive());
        Step(10);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(value, 0.1f);
    }
}

// An hour of frames through the tween clock alone (the rest of the frame loop adds nothing here).
// Float frame times summed for an hour fall behind game time by about 0.2 ms.
TEST_F(TweenTiming, EndlessLoopsKeepInStepWithGameTimeForAnHour) {
    float restart = 0, yoyo = 0;
    Tween r = FloatTo(restart, 1.f, 0.7f).SetEase(Ease::Linear).SetLoops(-1);
    Tween y = FloatTo(yoyo, 1.f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    constexpr int kFrames = 60 * 60 * 60;
    for (int i = 0; i < kFrames; ++i) {
        // The clock has to move before the update, which then plays up to the new time.
        Time::BeginFrame(1.0 / 60.0);
        Tweens::Update();
    }
    const double now = Time::timeAsDouble();
    ASSERT_NEAR(now, 3600.0, 1e-6);
    EXPECT_NEAR(r.Elapsed(), now, 1e-9);
    EXPECT_NEAR(y.Elapsed(), now, 1e-9);
    // Where each loop stands after exactly `now` seconds of its own (float) duration.
    const auto progress = [now](float duration, bool yoyo) {
        // The float nearest 0.3 is slightly larger than 0.3, so 3600 s holds about 11999.9995
        // loops rather than 12000. Loop index 11999 is odd and runs backward, which puts the yoyo
        // near 0.0005. Computing with the decimal 0.3 would put it right on a loop boundary.
        const double d = duration, loops = std::floor(now / d), within = (now - loops * d) / d;
        return yoyo && std::fmod(loops, 2.0) == 1.0 ? 1.0 - within : within;
    };
    EXPECT_NEAR(restart, progress(0.7f, false), 1e-5);
    EXPECT_NEAR(yoyo, progress(0.3f, true), 1e-5);
    EXPECT_TRUE(r.IsActive() && y.IsActive());
}

TEST_F(TweenTiming, GameTimeTweensHoldWhileTimeStandsStill) {
    float value = 0;
    Tween t = FloatTo(value, 1.f, 0.4f);
    Step(6);
    const float reached = value;
    Time::timeScale = 0;
    Step(60);
    EXPECT_EQ(value, reached);
    EXPECT_TRUE(t.IsPlaying());
    Time::timeScale = 1;
    // With the 6 frames before the stop this makes 24, the full 0.4 s; the 60 held frames count
    // for nothing.
    Step(18);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTiming, TimeScaleCanChangeWhilePlaying) {
    float value = 0;
    Tween t = FloatTo(value, 1.f, 0.4f).SetEase(Ease::Linear);
    Step(12);  // half way
    t.SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    t.SetTimeScale(2);
    Step(6);  // the other 0.2 s at double speed
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEndsAndOnStartFiresThen) {
    float value = 5;
    Tween t = FloatTo(value, 10.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart(Mark("start"));
    Step(10);
    EXPECT_EQ(value, 5.f);  // untouched during the delay
    value = 0;              // moved by someone else before the tween starts
    // Frame 15 ends the delay: the tween reads 0 as its start and has made no progress yet.
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start@15"}));
    EXPECT_NEAR(value, 0.f, 1e-5f);
    Step(15);
    // Half way from 0 to 10. A start value of 5 taken at creation would give 7.5 here.
    EXPECT_NEAR(value, 5.f, 1e-4f);
    Step(15);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTiming, PausedTweensKeepTheirPlace) {
    float value = 0;
    Tween t = FloatTo(value, 1.f, 0.4f).SetEase(Ease::Linear);
    Step(6);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(30);
    // 6 of 24 frames were played before the pause.
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    t.Play();
    Step(18);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTiming, RelativeEndsAndFromStarts) {
    float relative = 3, from = 3;
    // The end value is added to the start, so this one runs from 3 to 5.
    FloatTo(relative, 2.f, 0.2f).SetRelative();
    // From() swaps the ends: the value jumps to 0 and returns to the 3 it had before.
    Tween f = FloatTo(from, 0.f, 0.2f).SetEase(Ease::Linear).From();
    EXPECT_EQ(from, 0.f);  // jumps to the given value at once
    Step(6);
    EXPECT_NEAR(from, 1.5f, 1e-5f);
    Step(6);
    EXPECT_EQ(relative, 5.f);
    EXPECT_EQ(from, 3.f);
}

}  // namespace
