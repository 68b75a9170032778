// The match timer counted down to its end in 1/64 s frames (a step floats hold exactly).
#include <gtest/gtest.h>

#include <vector>

#include "menus/TimerController.h"
#include "platform/app/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class Timer : public testing_support::EngineTest {};

TEST_F(Timer, CountsDownSwitchesTheMultiplierOnceReportsTheLastSecondsAndEnds) {
    GameObject* canvas = Make("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = scene().CreateGameObject<RectTransform>("time", &canvas->transform());
    Text& text = label->AddComponent<Text>();
    text.text = "authored";
    GameObject* message = Make("info");
    auto& timer = Make("timer")->AddComponent<TimerController>();
    timer.timerText = &text;
    timer.infoMessage = &message->transform();
    // The callbacks log every call in order, so a repeated or missing event changes the vectors.
    // They are assigned before OnStart so that no event can come earlier than its listener.
    std::vector<int> multipliers, lastSeconds;
    int timeUps = 0;
    timer.OnElixirMultiplierChange = [&](int m) { multipliers.push_back(m); };
    timer.OnLastSeconds = [&](int s) { lastSeconds.push_back(s); };
    timer.OnTimeUp = [&] { ++timeUps; };

    // The timer must not count or touch its text before OnStart, so these ten frames leave the
    // authored text alone.
    FrameLoop::Run(10, 1.0 / 64);
    EXPECT_EQ(text.text, "authored") << "idle until started";
    timer.OnStart();
    EXPECT_EQ(text.text, "03:00");

    // 64 * 120 frames of 1/64 s are exactly 120 s, which takes the timer from 180 s to 60 s with
    // no rounding error, so the switch falls within this run.
    FrameLoop::Run(64 * 120, 1.0 / 64);  // two minutes: the last minute begins
    EXPECT_EQ(multipliers, std::vector<int>{2});
    EXPECT_EQ(timer.GetCurrentMultiplier(), 2);

    timer.PauseTimer();
    const float held = timer.GetCurrentTime();
    FrameLoop::Run(64 * 5, 1.0 / 64);
    // Exact equality is right for these floats, because a paused timer should do no arithmetic on
    // its time at all.
    EXPECT_EQ(timer.GetCurrentTime(), held) << "a paused timer holds";
    timer.ResumeTimer();

    // 60 s are left, so 61 s run one second past the end. That extra second would expose a second
    // time-up call or a reported value below 0.
    FrameLoop::Run(64 * 61, 1.0 / 64);
    EXPECT_EQ(multipliers, std::vector<int>{2}) << "switched once";
    EXPECT_EQ(lastSeconds, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer.IsGameRunning());
    EXPECT_EQ(text.text, "00:00");
    EXPECT_FLOAT_EQ(message->transform().localScale().x, 0.f) << "the info message ends each pop at scale 0";
}

}  // namespace
