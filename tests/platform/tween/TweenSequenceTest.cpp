/*
 * Builds timelines out of tweens, intervals, callbacks and other sequences, and checks the order
 * and frame in which their parts run. Most tests step a known number of 1/60 s frames, read the
 * animated values, and then compare the events recorded by Mark with the whole expected list, so a
 * missing, repeated or misplaced callback fails too. The rest cover looping timelines and steps
 * that a sequence refuses.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace platform;
using Events = std::vector<std::string>;

namespace {

class TweenSequence : public tween_test::TweenTest {};

TEST_F(TweenSequence, InsertAndJoinPlaceStepsAtOffsetsAndLaterStepsStartWhereEarlierOnesEnded) {
    float turn = 0, z = 0, alpha = 1;
    Sequence s = Tweens::NewSequence()
                     .Insert(0, FloatTo(turn, 90.f, 0.15f).OnStart(Mark("A+")).OnComplete(Mark("A-")))
                     .Join(FloatTo(z, 0.5f, 0.15f).OnComplete(Mark("B-")))
                     .Insert(0.2f, FloatTo(turn, 80.f, 0.15f).OnStart(Mark("C+")).OnComplete(Mark("C-")))
                     .Join(FloatTo(z, -1.5f, 0.15f).OnComplete(Mark("D-")))
                     .Insert(0.4f, FloatTo(alpha, 0.f, 0.15f).OnComplete(Mark("E-")))
                     .OnComplete(Mark("sequence"));
    // The last step starts at 0.4 s and runs for 0.15 s, which sets the length of the whole.
    EXPECT_NEAR(s.Duration(), 0.55, 1e-6);
    Step(12);
    // The second turn and move start (this frame) from where the first ones ended.
    EXPECT_NEAR(turn, 90.f, 1e-3f);
    EXPECT_NEAR(z, 0.5f, 1e-5f);
    Step(9);
    EXPECT_EQ(turn, 80.f);
    EXPECT_EQ(z, -1.5f);
    EXPECT_EQ(alpha, 1.f);  // not reached yet: untouched
    Step(20);
    EXPECT_EQ(alpha, 0.f);
    // Each step lasts 9 frames. Those at 0, 0.2 and 0.4 s therefore end at frames 9, 21 and 33,
    // the joined ones together with their partner. A+ comes at frame 1 because the first update is
    // what starts it.
    EXPECT_EQ(events, (Events{"A+@1", "A-@9", "B-@9", "C+@12", "C-@21", "D-@21", "E-@33", "sequence@33"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, AppendIntervalsAndCallbacksKeepTimelineOrder) {
    float x = 0, y = 0, w = 0;
    Tweens::NewSequence()
        .Append(FloatTo(x, 1.f, 0.2f).OnStart(Mark("X+")).OnComplete(Mark("X-")))
        .AppendCallback(Mark("after X"))
        .AppendInterval(0.1f)
        .Append(FloatTo(y, 1.f, 0.1f).OnStart(Mark("Y+")))
        .Join(FloatTo(w, 1.f, 0.2f).OnComplete(Mark("W-")))
        .InsertCallback(0.05f, Mark("early"))
        .PrependInterval(0.1f)
        .OnComplete(Mark("end"));
    Step(40);
    // PrependInterval moves everything already placed by 6 frames, so X runs from 6 to 18 and
    // "early" comes at 0.05 + 0.1 s, frame 9. The interval then holds Y back to frame 24. W
    // outlasts Y by 0.1 s, so the end waits for frame 36.
    EXPECT_EQ(events, (Events{"X+@6", "early@9", "X-@18", "after X@18", "Y+@24", "W-@36", "end@36"}));
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(w, 1.f);
}

TEST_F(TweenSequence, ChainedStepsOnOneTransformLandOnEachEndValue) {
    GameObject* monster = Make("monster");
    Transform& t = monster->transform();
    t.SetLocalScale(Vector3(2.f));
    Tweens::NewSequence()
        .Append(TransformTweens::Scale(t, 2.4f, 0.1f))
        .Append(TransformTweens::Scale(t, 2.f, 0.1f))
        .OnComplete(Mark("flash done"));
    Step(3);
    EXPECT_GT(t.localScale().x, 2.f);
    Step(3);
    EXPECT_EQ(t.localScale(), Vector3(2.4f));
    Step(6);
    EXPECT_EQ(t.localScale(), Vector3(2.f));
    EXPECT_EQ(events, (Events{"flash done@12"}));
}

TEST_F(TweenSequence, RestartLoopsRewindStepsToTheirStartsAndReplayCallbacks) {
    float z = 0;
    int started = 0;
    // The timeline ends with its last step at 0.3 + 0.1 s, so one loop is 24 frames and both take
    // 48.
    Sequence s = Tweens::NewSequence()
                     .InsertCallback(0, [&] { ++started; })
                     .Insert(0.1f, FloatTo(z, 1.f, 0.1f))
                     .Insert(0.3f, FloatTo(z, 2.f, 0.1f))
                     .SetLoops(2);
    Step(1);
    EXPECT_EQ(started, 1);
    Step(23);  // end of the first loop
    EXPECT_EQ(z, 2.f);
    Step(3);  // 0.05 s into the second: before the first step, z is back at its start
    EXPECT_EQ(z, 0.f);
    EXPECT_EQ(started, 2);
    Step(21);
    EXPECT_EQ(z, 2.f);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, YoyoPlaysTheTimelineBackAndForthWithCallbacksBothWays) {
    float angle = 5;
    Sequence s = Tweens::NewSequence()
                     .Append(FloatTo(angle, -5.f, 0.25f).SetEase(Ease::Linear))
                     .InsertCallback(0.1f, Mark("mid"))
                     .AppendCallback(Mark("end"))
                     .SetLoops(-1, LoopType::Yoyo);
    Step(15);
    EXPECT_EQ(angle, -5.f);
    Step(3);  // 0.05 s on the way back
    // A fifth of the 0.25 s loop has been played backward: -5 + 10 * 0.2 = -3.
    EXPECT_NEAR(angle, -3.f, 1e-4f);
    Step(12);
    EXPECT_EQ(angle, 5.f);
    Step(15);
    EXPECT_EQ(angle, -5.f);
    // A loop is 15 frames. "mid" lies 6 frames from the start, so it is passed at 6, on the way
    // back at 30 - 6 = 24, and forward again at 36. "end" sits on the turning point and is
    // recorded once per turn there, at 15 and 45.
    EXPECT_EQ(events, (Events{"mid@6", "end@15", "mid@24", "mid@36", "end@45"}));
    EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenSequence, NestedSequencesPlayAsOneStep) {
    GameObject* box = Make("box");
    Transform& t = box->transform();
    t.SetLocalScale(Vector3(0.f));
    Sequence popIn = Tweens::NewSequence()
                         .Append(TransformTweens::Scale(t, 1.1f, 0.2f))
                         .Append(TransformTweens::Scale(t, 1.f, 0.1f))
                         .OnComplete(Mark("popped"));
    Sequence outer = Tweens::NewSequence().Insert(0.15f, popIn).AppendCallback(Mark("outer"));
    EXPECT_NEAR(outer.Duration(), 0.45, 1e-6);
    // The nested sequence begins at 0.15 s, frame 9, so this stops one frame short of it. Its two
    // steps then end at frames 21 and 27.
    Step(8);
    EXPECT_EQ(t.localScale(), Vector3(0.f));  // not reached yet
    Step(13);
    EXPECT_EQ(t.localScale(), Vector3(1.1f));
    Step(6);
    EXPECT_EQ(t.localScale(), Vector3(1.f));
    EXPECT_EQ(events, (Events{"popped@27", "outer@27"}));
}

TEST_F(TweenSequence, StepsAreRefusedOnceStartedOrAlreadyInASequence) {
    float a = 0, b = 0;
    Tween shared = FloatTo(a, 1.f, 0.1f);
    Sequence first = Tweens::NewSequence().Append(shared);
    Sequence second = Tweens::NewSequence().Append(shared).AppendInterval(0.2f);
    EXPECT_TRUE(log.ContainsText("in no other sequence"));
    // Only the interval counts: the refused tween adds nothing to the length.
    EXPECT_NEAR(second.Duration(), 0.2, 1e-6);
    // One frame is enough to start the first sequence and close it to further steps.
    Step(1);
    Tween late = FloatTo(b, 1.f, 0.1f);
    first.Append(late);
    EXPECT_TRUE(log.ContainsText("once the sequence has started"));
    EXPECT_NEAR(first.Duration(), 0.1, 1e-6);
    Step(6);  // the refused tween plays on its own
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(a, 1.f);
}

}  // namespace
