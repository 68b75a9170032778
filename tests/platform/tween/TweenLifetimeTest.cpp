#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "platform/core/Scene.h"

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
    Step(1);  // marked, and freed only at the end of this frame: its tweens are dead already
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(glow.IsActive());
    EXPECT_FALSE(anim.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    Step(30);
    EXPECT_EQ(events, (Events{"unrelated@30"}));
    move.Complete();  // a dead tween ignores controls
    EXPECT_EQ(events.size(), 1u);
}

// A sequence dies with what any of its steps is bound to: a step bound only after it was added,
// and a step of a sequence inside it, as well as its own steps' targets.
TEST_F(TweenLifetime, SequencesDieWithWhatAnyOfTheirStepsIsBoundTo) {
    GameObject* first = Make("first");
    GameObject* second = Make("second");
    GameObject* kept = Make("kept");
    float x = 0, y = 0, z = 0;
    Tween boundLate = FloatTo(x, 1.f, 1.f);
    Sequence boundAfterAdding = Tweens::NewSequence().Append(boundLate);
    boundLate.SetTarget(*first);
    Sequence inner = Tweens::NewSequence().Append(FloatTo(y, 1.f, 1.f).SetTarget(*second));
    Sequence holdingASequence = Tweens::NewSequence().Append(inner);
    Sequence untouched = Tweens::NewSequence().Append(FloatTo(z, 1.f, 1.f).SetTarget(*kept));
    Step(2);
    Destroy(first);
    Destroy(second);
    Step(1);
    EXPECT_FALSE(boundAfterAdding.IsActive());
    EXPECT_FALSE(holdingASequence.IsActive());
    EXPECT_TRUE(untouched.IsActive());
}

// A behaviour whose callbacks reach into itself: a call after it is freed writes freed memory.
struct Owner : Behaviour {
    int calls = 0;
    int* total = nullptr;
    void Hit() {
        ++calls;
        ++*total;
    }
};

TEST_F(TweenLifetime, OwnerBoundCallbacksNeverReachADestroyedBehaviour) {
    enum class Kill { None, Object, Component, Parent };
    using Maker = std::function<Tween(Owner*, GameObject* animated, float& value)>;
    struct Case {
        const char* name;
        Maker make;  // a callback into the owner due at 0.5 s (frame 30), or every frame for OnUpdate
    };
    const auto callback = [](Owner* o) { return [o] { o->Hit(); }; };
    const Case cases[] = {
        {"OnComplete",
         [&](Owner* o, GameObject*, float& v) { return FloatTo(v, 1.f, 0.5f).OnComplete(o, callback(o)); }},
        {"OnUpdate",
         [&](Owner* o, GameObject*, float& v) { return FloatTo(v, 1.f, 0.5f).OnUpdate(o, callback(o)); }},
        {"OnStart after a delay",
         [&](Owner* o, GameObject*, float& v) {
             return FloatTo(v, 1.f, 0.5f).SetDelay(0.5f).OnStart(o, callback(o));
         }},
        {"delayed call", [&](Owner* o, GameObject*, float&) { return Tweens::DelayedCall(0.5f, o, callback(o)); }},
        {"sequence callback",
         [&](Owner* o, GameObject*, float&) {
             return Tween(Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(o, callback(o)));
         }},
        {"completion of a step inside a sequence",
         [&](Owner* o, GameObject*, float& v) {
             return Tween(Tweens::NewSequence().Append(FloatTo(v, 1.f, 0.5f).OnComplete(o, callback(o))));
         }},
        {"another object's move, completion into the owner",
         [&](Owner* o, GameObject* animated, float&) {
             return TransformTweens::LocalMoveZ(animated->transform(), 36.f, 0.5f).OnComplete(o, callback(o));
         }},
    };
    for (const Case& c : cases) {
        for (Kill kill : {Kill::None, Kill::Object, Kill::Component, Kill::Parent}) {
            SCOPED_TRACE(std::string(c.name) + ", kill " + std::to_string(static_cast<int>(kill)));
            Tweens::Clear();
            int total = 0;
            float value = 0;
            GameObject* parent = Make("parent");
            const Handle<GameObject> parentAlive(parent);
            GameObject* object = Make("owner", &parent->transform());
            GameObject* animated = Make("animated");
            Owner* owner = &object->AddComponent<Owner>();
            owner->total = &total;
            Tween t = c.make(owner, animated, value);
            Step(29);
            const int before = total;
            // Destroyed on the frame before the callback is due: marked now, freed at the end of
            // the next frame, after its tween step.
            if (kill == Kill::Object) Destroy(object);
            if (kill == Kill::Component) Destroy(owner);
            if (kill == Kill::Parent) Destroy(parent);
            Step(1);
            if (kill == Kill::None) {
                EXPECT_GT(total, before);
                EXPECT_EQ(owner->calls, total);
            } else {
                EXPECT_EQ(total, before);
                EXPECT_FALSE(t.IsActive());
                t.Complete();  // a dead tween cannot be completed into its freed owner
            }
            Step(40);
            if (kill != Kill::None) {
                EXPECT_EQ(total, before);
            }
            Destroy(parentAlive.get());
            Destroy(animated);
            Step(1);
        }
    }
}

TEST_F(TweenLifetime, ACallbackThatDestroysAnOwnerStopsTheOwnersCallbacksInTheSameFrame) {
    int total = 0;
    GameObject* object = Make("owner");
    Owner* owner = &object->AddComponent<Owner>();
    owner->total = &total;
    // At 0.2 s the first callback destroys the owner; the owner's own callback just after it, and
    // the owner's tween later in the same walk, must not run.
    Tweens::NewSequence()
        .InsertCallback(0.2f, [object] { Destroy(object); })
        .InsertCallback(0.2f, owner, [owner] { owner->Hit(); });
    float v = 0;
    Tween ownerTween = FloatTo(v, 1.f, 1.f).OnUpdate(owner, [owner] { owner->Hit(); });
    Step(11);
    const int before = total;
    Step(1);
    EXPECT_EQ(total, before);
    EXPECT_FALSE(ownerTween.IsActive());
    Step(5);
    EXPECT_EQ(total, before);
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
    // Through the object: the tweens of its transform and those whose callbacks it owns.
    GameObject* c = Make("c");
    Probe* owner = &c->AddComponent<Probe>();
    float v = 0;
    TransformTweens::MoveX(c->transform(), 1.f, 0.5f);
    FloatTo(v, 1.f, 0.5f).OnComplete(owner, Mark("c owned"));
    FloatTo(v, 1.f, 0.5f).SetTarget(*a);
    EXPECT_EQ(Tweens::Kill(*c), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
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

namespace {

class TweenKillAll : public tween_test::TweenTest {};

// KillAll (and Clear) from the places a scene unload can be asked from: inside a tween's own
// callbacks, during the tween step. The calling callback keeps running on its captures (ASan sees
// it if they were dropped under it), nothing else fires afterwards, and the next frame is clean.
TEST_F(TweenKillAll, IsSafeFromInsideCallbacksAndDuringTheUpdate) {
    enum class From { OnUpdate, OnComplete, SequenceCallback, StepOfASequence, DelayedCall };
    enum class How { KillAll, CompleteAll, Clear };
    struct Case {
        const char* name;
        From from;
        How how;
    };
    const Case cases[] = {
        {"kill from OnUpdate", From::OnUpdate, How::KillAll},
        {"kill from OnComplete", From::OnComplete, How::KillAll},
        {"kill from a sequence callback", From::SequenceCallback, How::KillAll},
        {"kill from a step inside a sequence", From::StepOfASequence, How::KillAll},
        {"kill from a delayed call", From::DelayedCall, How::KillAll},
        {"complete all from OnUpdate (its own tween among them)", From::OnUpdate, How::CompleteAll},
        {"complete all from a step inside a sequence", From::StepOfASequence, How::CompleteAll},
        {"clear from OnUpdate", From::OnUpdate, How::Clear},
        {"clear from a sequence callback", From::SequenceCallback, How::Clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Tweens::Clear();
        events.clear();
        float a = 0, b = 0, later = 0;
        std::string note = "a capture long enough to live on the heap, read after the call";
        // Asked on every call: completing its own tween from OnUpdate calls OnUpdate again, inside
        // the first call, and that must not start another completion.
        int asked = 0;
        auto unload = [this, &asked, note, how = c.how] {
            ++asked;
            if (how == How::KillAll) Tweens::KillAll();
            if (how == How::CompleteAll) Tweens::KillAll(true);
            if (how == How::Clear) Tweens::Clear();
            events.push_back(note.substr(0, 9));
        };
        // An earlier tween in the walk, one that sits after the caller, and one waiting for later.
        Tween before = FloatTo(b, 1.f, 1.f).OnComplete(Mark("before done"));
        Tween caller;
        switch (c.from) {
            case From::OnUpdate:
                caller = FloatTo(a, 1.f, 0.5f).OnUpdate([&, unload] {
                    if (Time::frameCount() == 10) unload();
                });
                break;
            case From::OnComplete: caller = FloatTo(a, 1.f, 10.f / 60.f).OnComplete(unload); break;
            case From::SequenceCallback:
                caller = Tweens::NewSequence().AppendInterval(10.f / 60.f).AppendCallback(unload).Append(
                    FloatTo(a, 1.f, 0.2f).OnStart(Mark("sequence step started")));
                break;
            case From::StepOfASequence:
                caller = Tweens::NewSequence()
                             .Append(FloatTo(a, 1.f, 10.f / 60.f).OnComplete(unload))
                             .AppendCallback(Mark("sequence callback after the step"));
                break;
            case From::DelayedCall: caller = Tweens::DelayedCall(10.f / 60.f, unload); break;
        }
        Tween after = FloatTo(later, 1.f, 1.f).OnComplete(Mark("after done"));
        Step(10);
        EXPECT_GT(asked, 0);
        EXPECT_FALSE(before.IsActive());
        EXPECT_FALSE(caller.IsActive());
        EXPECT_FALSE(after.IsActive());
        if (c.how == How::CompleteAll) {
            EXPECT_EQ(b, 1.f);
            EXPECT_EQ(later, 1.f);
            EXPECT_EQ(std::count(events.begin(), events.end(), "before done@10"), 1);
            EXPECT_EQ(std::count(events.begin(), events.end(), "after done@10"), 1);
        } else {
            EXPECT_EQ(events, (Events{"a capture"}));
        }
        Step(60);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        // The manager works on as before.
        float fresh = 0;
        FloatTo(fresh, 1.f, 0.1f);
        Step(6);
        EXPECT_EQ(fresh, 1.f);
    }
}

}  // namespace
