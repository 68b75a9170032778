/*
 * Checks at which frame a suspended routine resumes, and what stops it for good. The routines push
 * frame numbers or plain markers into a list; a test starts them, runs frames and compares the
 * list. StartRoutine runs the body at once up to its first co_await, so a note made before any
 * wait carries the frame of the start. A frame lasts a sixtieth of a second here, which turns
 * waits into frame counts: 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Each routine notes the frame at which it passes each point.
struct Runner : Behaviour {
    // Mostly frame numbers, but StopsItself and DestroysOwner push fixed markers that only tell
    // how far they got.
    std::vector<std::int64_t> frames;
    bool flag = false;

    Routine Seconds(float s) {
        frames.push_back(Time::frameCount());
        co_await WaitForSeconds{s};
        frames.push_back(Time::frameCount());
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        frames.push_back(Time::frameCount());
    }
    Routine Frames() {
        co_await NextFrame{};
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
        frames.push_back(Time::frameCount());
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        frames.push_back(Time::frameCount());
    }
    Routine Ticker(float interval) {
        // Each wait begins where the last one ended, so a resume that came one frame late would
        // shift all the later ones too.
        for (;;) {
            co_await WaitForSeconds{interval};
            frames.push_back(Time::frameCount());
        }
    }
    Routine StopsItself() {
        frames.push_back(1);
        co_await NextFrame{};
        StopAllRoutines();
        frames.push_back(2);  // the rest of this step still runs
        co_await NextFrame{};
        frames.push_back(3);
    }
    Routine DestroysOwner() {
        co_await NextFrame{};
        Destroy(gameObject());
        co_await NextFrame{};
        // The owner is freed at the end of the frame that destroys it, so this marker is out of
        // reach.
        frames.push_back(99);
    }
};

// Records the order of the end-of-frame resume against the destroy step.
struct EndOfFrameRunner : Behaviour {
    std::vector<std::string>* log = nullptr;
    Routine Run() {
        co_await EndOfFrame{};
        log->push_back("eof");
    }
    void Update() override { log->push_back("update"); }
};

// A routine that, once resumed, starts routines on other behaviours (the frame's routine walk is
// running then) and notes who resumed when.
struct Starter : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::vector<Starter*> others;
    std::string name;
    Routine Note() {
        // Even a wait of zero seconds suspends: the routine resumes in the next frame, not in the
        // one that started it.
        co_await WaitForSeconds{0};
        log->push_back(name + "@" + std::to_string(Time::frameCount()));
    }
    Routine StartOthers() {
        co_await NextFrame{};
        for (Starter* o : others) o->StartRoutine(o->Note());
    }
};

class Routines : public testing_support::EngineTest {
protected:
    Runner& runner() {
        // Made on first use and then kept as a plain pointer, which is not cleared when the Runner
        // is freed; a test that destroys it must look at it through a handle afterwards.
        if (!_r) _r = &Make("runner")->AddComponent<Runner>();
        return *_r;
    }
    Runner* _r = nullptr;
};

TEST_F(Routines, WaitForSecondsDoesNotDrift) {
    Frames(3);
    runner().StartRoutine(runner().Seconds(0.5f));
    Frames(40);
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{3, 33}));
}

TEST_F(Routines, IntervalTickerStaysOnItsFramesOverALongRun) {
    runner().StartRoutine(runner().Ticker(0.5f));
    Frames(600);
    // 600 frames hold exactly 20 intervals of 30, the last ending on frame 600, so even one frame
    // of drift would lose an entry.
    ASSERT_EQ(runner().frames.size(), 20u);
    for (std::size_t i = 0; i < runner().frames.size(); ++i)
        EXPECT_EQ(runner().frames[i], static_cast<std::int64_t>(30 * (i + 1)));
}

TEST_F(Routines, ScaledAndUnscaledWaits) {
    Time::timeScale = 0.5f;
    runner().StartRoutine(runner().Seconds(0.5f));
    runner().StartRoutine(runner().Realtime(0.5f));
    Frames(70);
    // Seconds notes its start at 0. The real-time wait takes 30 frames, while the scaled one needs
    // 60, as game time runs at half speed.
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{0, 30, 60}));
}

TEST_F(Routines, NextFrameAndWaitUntil) {
    runner().StartRoutine(runner().Frames());
    runner().StartRoutine(runner().Until());
    Frames(5);
    runner().flag = true;
    Frames(1);
    // Frames passes at 1 and 2; the flag is set after frame 5, so the condition is first seen true
    // in frame 6.
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{1, 2, 6}));
}

TEST_F(Routines, StopFromInsideAndByIdAndDeactivation) {
    runner().StartRoutine(runner().StopsItself());
    Frames(3);
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{1, 2}));

    runner().frames.clear();
    RoutineId id = runner().StartRoutine(runner().Seconds(1));
    runner().StopRoutine(id);
    Frames(90);
    // The single entry is the start at frame 3. The wait would have ended after 60 frames, well
    // within the 90 run.
    EXPECT_EQ(runner().frames, (std::vector<std::int64_t>{3}));
    EXPECT_FALSE(runner().HasRoutines());

    runner().frames.clear();
    runner().StartRoutine(runner().Ticker(0.1f));
    // Going inactive drops the routines and coming back does not restore them; a surviving ticker
    // would have noted 5 times in 30 frames, once every 6.
    runner().gameObject()->SetActive(false);
    runner().gameObject()->SetActive(true);
    Frames(30);
    EXPECT_TRUE(runner().frames.empty());
}

TEST_F(Routines, OwnerDestroyedMidWaitAbandonsTheRoutine) {
    Handle<Runner> h(&runner());
    runner().StartRoutine(runner().DestroysOwner());
    runner().StartRoutine(runner().Seconds(10));
    Frames(5);
    EXPECT_FALSE(h);  // freed with two suspended routines; nothing ran past the destroy
}

TEST_F(Routines, EndOfFrameResumesAfterUpdatesOfTheSameFrame) {
    std::vector<std::string> log;
    auto& r = Make("eof")->AddComponent<EndOfFrameRunner>();
    r.log = &log;
    Frames(1);
    r.StartRoutine(r.Run());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "eof"}));
}

// Behaviours resume in attach order, also those given their first routine while the frame's
// routine walk runs (one before the walk's place, one after it): each once, at the next frame.
TEST_F(Routines, RoutinesStartedDuringTheWalkFollowAttachOrder) {
    std::vector<std::string> log;
    auto make = [&](const char* name) -> Starter& {
        auto& s = Make(name)->AddComponent<Starter>();
        s.log = &log;
        s.name = name;
        return s;
    };
    Starter& early = make("early");
    Starter& middle = make("middle");
    Starter& late = make("late");
    // Started in the order late, early, the reverse of how they were attached, so the expected log
    // can only come from attach order. The starts happen in frame 2 and the resumes in frame 3.
    middle.others = {&late, &early};
    Frames(1);
    middle.StartRoutine(middle.StartOthers());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"early@3", "late@3"}));
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedWithAWarning) {
    runner().gameObject()->SetActive(false);
    EXPECT_FALSE(runner().StartRoutine(runner().Seconds(1)));
    EXPECT_TRUE(log.ContainsText("inactive"));
}

}  // namespace
