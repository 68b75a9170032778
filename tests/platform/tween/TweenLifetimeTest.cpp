#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "TweenTestSupport.h"

using namespace platform;
using Events = std::vector<std::string>;

namespace {

class TweenLifetime : public tween_test::TweenTest {};

struct Probe : Behaviour {
    float glow = 0;
};

TEST_F(TweenLifetime, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        bool asSequence;
        bool complete;
    };
    for (const Case& c : {Case{"tween, kill", false, false}, Case{"tween, complete", false, true},
                          Case{"sequence, kill", true, false}, Case{"sequence, complete", true, true}}) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        events.clear();
        float a = 0, b = 0;
        Tween t;
        if (c.asSequence) {
            t = Tweens::NewSequence()
                    .Append(FloatTo(a, 1.f, 0.2f).OnComplete(Mark("a")))
                    .AppendCallback(Mark("between"))
                    .Append(FloatTo(b, 2.f, 0.2f).OnComplete(Mark("b")))
                    .OnComplete(Mark("done"));
        } else {
            t = FloatTo(a, 1.f, 0.2f).SetLoops(2, LoopType::Yoyo).OnComplete(Mark("done"));
        }
        Step(3);
        const float reached = a;
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        Step(30);
        if (!c.complete) {
            EXPECT_EQ(a, reached);
            EXPECT_EQ(b, 0.f);
            EXPECT_TRUE(events.empty());
        } else if (c.asSequence) {
            EXPECT_EQ(a, 1.f);
            EXPECT_EQ(b, 2.f);
            EXPECT_EQ(events, (Events{"a@3", "between@3", "b@3", "done@3"}));
        } else {
            EXPECT_EQ(a, 0.f);  // two yoyo loops end where they began
            EXPECT_EQ(events, (Events{"done@3"}));
        }
    }
}

TEST_F(TweenLifetime, TweensDieSilentlyWithTheObjectTheyAreBoundTo) {
    GameObject* monster = Make("monster");
    Probe& probe = monster->AddComponent<Probe>();
    float other = 0;
    Tween move = TransformTweens::LocalMoveX(monster->transform(), 5.f, 0.5f).OnComplete(Mark("move"));
    Probe* p = &probe;
    Tween glow = Tweens::To([p] { return p->glow; }, [p](float v) { p->glow = v; }, 1.f, 0.5f)
                     .SetTarget(probe)
                     .OnComplete(Mark("glow"));
    Sequence anim = Tweens::NewSequence()
                        .Append(TransformTweens::Scale(monster->transform(), 2.f, 0.2f))
                        .AppendCallback(Mark("anim callback"));
    Tween unrelated = FloatTo(other, 1.f, 0.5f).OnComplete(Mark("unrelated"));
    Step(5);
    Destroy(monster);
    EXPECT_TRUE(move.IsActive());  // freed only at the end of the frame
    Step(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(glow.IsActive());
    EXPECT_FALSE(anim.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    Step(30);
    EXPECT_EQ(events, (Events{"unrelated@30"}));
    move.Complete();  // a dead tween ignores controls
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenLifetime, KillByTargetReachesEveryTweenOfThatObject) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tween ax = TransformTweens::MoveX(a->transform(), 3.f, 0.5f);
    Tween as = TransformTweens::Scale(a->transform(), 2.f, 0.5f);
    Sequence seq = Tweens::NewSequence().Append(TransformTweens::LocalMoveZ(a->transform(), 1.f, 0.5f));
    Tween bx = TransformTweens::MoveX(b->transform(), 4.f, 0.5f).OnComplete(Mark("b"));
    Step(2);
    EXPECT_EQ(Tweens::Kill(a->transform()), 3);
    EXPECT_FALSE(ax.IsActive() || as.IsActive() || seq.IsActive());
    EXPECT_TRUE(bx.IsActive());
    EXPECT_EQ(Tweens::Kill(b->transform(), true), 1);
    EXPECT_EQ(b->transform().position().x, 4.f);
    EXPECT_EQ(events, (Events{"b@2"}));
    EXPECT_EQ(Tweens::Kill(b->transform()), 0);
}

TEST_F(TweenLifetime, CallbacksMayStartAndKillTweensDuringTheUpdate) {
    float v = 0, cValue = 0, killedLater = 0, selfKilled = 0, completedByOther = 0;
    Tween later, other;
    Tween self;
    // A's completion chains B on the same value: B first advances on the next frame.
    FloatTo(v, 1.f, 0.1f).OnComplete([&] { FloatTo(v, 3.f, 0.1f).OnComplete(Mark("B")); });
    // C kills `later`, which comes after it in this frame's walk.
    Tween c = FloatTo(cValue, 1.f, 1.f).OnUpdate([&] {
        if (Time::frameCount() == 3) later.Kill();
    });
    later = FloatTo(killedLater, 1.f, 0.2f).SetEase(Ease::Linear).OnComplete(Mark("later"));
    // D completes `other` (also later in the walk) from its own completion.
    FloatTo(completedByOther, 1.f, 0.05f).OnComplete([&] { other.Complete(); });
    other = FloatTo(completedByOther, 5.f, 1.f).OnComplete(Mark("other"));
    // A tween that kills itself on the frame it would have completed never completes.
    self = FloatTo(selfKilled, 1.f, 2.f / 60.f).OnUpdate([&] {
        if (Time::frameCount() == 2) self.Kill();
    }).OnComplete(Mark("self"));
    Step(2);
    const float beforeKill = killedLater;
    Step(1);
    EXPECT_EQ(killedLater, beforeKill);  // killed before its turn in frame 3
    EXPECT_EQ(completedByOther, 5.f);
    Step(3);
    EXPECT_EQ(v, 1.f);  // A ended at frame 6; B starts from there on the next frame
    Step(6);
    EXPECT_EQ(v, 3.f);
    EXPECT_EQ(events, (Events{"other@3", "B@12"}));
    EXPECT_FALSE(self.IsActive());
    c.Kill();
}

TEST_F(TweenLifetime, HandlesHeldByTheirOwnCallbacksDoNotKeepDeadTweensAlive) {
    float v = 0;
    Tween finished = FloatTo(v, 1.f, 0.1f);
    finished.OnComplete([finished] { (void)finished.IsActive(); });
    Sequence killed = Tweens::NewSequence();
    killed.Append(FloatTo(v, 2.f, 1.f)).OnUpdate([killed] { (void)killed.IsActive(); });
    std::weak_ptr<TweenCore> finishedCore = finished.core(), killedCore = killed.core();
    Step(3);
    killed.Kill();
    Step(4);
    finished = {};
    killed = {};
    EXPECT_TRUE(finishedCore.expired());
    EXPECT_TRUE(killedCore.expired());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
