/*
 * Checks which object hears a pointer press, drag, release or drop, by running engine frames over
 * small scenes of box colliders seen from above. A test places its objects, injects pointer
 * samples given as ground points, steps frames so that the samples are dispatched, and compares
 * the log the recorders write to. Taking the log also empties it, so an expectation covers the
 * events since the last take.
 */
#include <gtest/gtest.h>

#include "platform/input/IWorldDropHandler.h"
#include "platform/physics/PhysicsTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace platform;
using physics_test::Log;

namespace {

class PointerEvents_ : public physics_test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Screen::SetSize(540, 960);
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 50, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        cam->AddComponent<Camera>().orthographicSize = 20;
    }
    // A slot-like object: a pointer box at (x, y, z).
    GameObject* Slot(const std::string& name, float x, float z, float y = 0) {
        GameObject* go = At(name, x, z);
        // At has put the object at height 0; the position is set again to bring in y, which
        // decides who is picked where boxes overlap.
        go->transform().SetPosition({x, y, z});
        // The box reaches 2 units from its centre, so a slot at (0, 0) covers -2 to 2 in both x
        // and z.
        Box(go, 4, 4, false);
        return go;
    }
    Vector2 ScreenOf(float x, float z) {
        const Vector3 s = Camera::main()->WorldToScreenPoint({x, 0, z});
        return {s.x, s.y};
    }
    // The flag says whether the pointer is held, so a second Press without a Release between them
    // is a move and arrives as a drag.
    void Press(float x, float z) { Input::InjectPointer(ScreenOf(x, z), true); }
    void Release(float x, float z) { Input::InjectPointer(ScreenOf(x, z), false); }
};
using PointerRouting = PointerEvents_;
using PointerPicking = PointerEvents_;

TEST_F(PointerRouting, PressDragReleaseGoToThePressedObjectEvenOffIt) {
    Slot("slot", 0, 0);
    Slot("other", 10, 0);
    Press(1, 1);
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:down"});
    EXPECT_NEAR(Input::PointerWorldPosition().x, 1.f, 1e-4f);
    Press(5, 0);
    Step();
    Press(10, 0);  // over the other slot now
    Step();
    EXPECT_EQ(TakeLog(), (Log{"slot:drag", "slot:drag"}));
    Release(10, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:up"});
    Step(2);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerRouting, TapWithinOneFrameGivesDownThenUp) {
    Slot("slot", 0, 0);
    // Both samples are waiting when the first frame runs. That frame delivers the down and the
    // next one the up, so a tap shorter than a frame keeps both events.
    Press(0, 0);
    Release(0, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:down"});
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:up"});
}

TEST_F(PointerRouting, OnlyEnabledBehavioursHearAndADestroyedPressHearsNothing) {
    GameObject* slot = Slot("slot", 0, 0);
    // GetComponent returns the recorder At added, which writes to the shared log. The one added
    // below has its own list, so the two logs show which of them was called.
    slot->GetComponent<physics_test::Recorder>()->enabled = false;
    std::vector<std::string> second;
    slot->AddComponent<physics_test::Recorder>(second);
    Press(0, 0);
    Step();
    EXPECT_EQ(second, Log{"slot:down"});
    EXPECT_EQ(TakeLog(), Log{});

    Destroy(slot);
    Step();  // still held: the drag has nobody to go to
    EXPECT_EQ(PointerEvents::pressedObject(), nullptr);
    Release(0, 0);
    Step();
    EXPECT_EQ(second, Log{"slot:down"});
}

TEST_F(PointerRouting, PressMissingEveryColliderIsNobodysDragOrRelease) {
    Slot("slot", 0, 0);
    // (8, 8) is outside the slot's -2 to 2, so the gesture starts with no pressed object.
    Press(8, 8);
    Step();
    Press(0, 0);  // dragged onto the slot: it was not pressed
    Step();
    Release(0, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerPicking, HighestObjectWinsThenTheLatestRegistered) {
    struct Case {
        const char* what;
        float lowY, highY;
        bool switchHighOff;
        const char* winner;
    };
    const Case cases[] = {
        {"higher object first registered", 0, 2, false, "first"},
        {"same height: the later one", 1, 1, false, "second"},
        {"the higher one switched off", 0, 2, true, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* first = Slot("first", 0, 0, c.highY);
        GameObject* second = Slot("second", 1, 1, c.lowY);
        if (c.switchHighOff) first->GetComponent<Collider>()->enabled = false;
        // The boxes cover -2 to 2 and -1 to 3, so this point lies in both and the winner depends
        // on height, registration order and the enabled flag.
        Press(0.5f, 0.5f);
        Step();
        Release(0.5f, 0.5f);
        Step();
        EXPECT_EQ(TakeLog(), (Log{std::string(c.winner) + ":down", std::string(c.winner) + ":up"}));
        Destroy(first);
        Destroy(second);
        Step();
    }
}

TEST_F(PointerPicking, UIBlockingThePressPointKeepsItFromColliders) {
    // The UI's event system installs its own veto every frame: these frames run the pointer alone.
    auto Step = [](int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // This Step hides the fixture's. Time and input are advanced first, because the
            // pointer events are processed from the new input state.
            Time::BeginFrame(1.0 / 60.0);
            Input::BeginFrame();
            PointerEvents::Process();
        }
    };
    Slot("slot", 0, 0);
    PhysicsFixture::Step();  // a whole frame: the recorder starts
    std::vector<Vector2> asked;
    const Vector2 blockedPoint = ScreenOf(0, 0);
    PointerEvents::blockedByUI = [&](Vector2 screen) {
        asked.push_back(screen);
        // Exact comparison works because Press(0, 0) gets its point from ScreenOf with the same
        // arguments.
        return screen == blockedPoint;
    };
    Press(0, 0);
    Step(2);
    Release(0, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(asked, std::vector<Vector2>{blockedPoint});  // asked at the press only

    Press(1, 0);  // free of the UI
    Step();
    Release(1, 0);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"slot:down", "slot:up"}));
}

// A hero card dragged on the battlefield follows the pointer, so at the release it lies on top
// of whatever it was dropped on.
struct FollowsThePointer : Behaviour {
    void OnPointerDrag() override { Follow(); }
    void OnPointerUp() override { Follow(); }
    void Follow() {
        // There is no null check, so Follow may run only inside an event; once the event is over,
        // current() is null.
        const WorldPointerEventData* d = PointerEvents::current();
        // y is left alone, so the object stays above the slots as it moves.
        transform().SetPosition(transform().position() + Vector3(d->worldDelta.x, 0, d->worldDelta.z));
    }
};
struct DropRecorder : Behaviour, IWorldDropHandler {
    explicit DropRecorder(Log& l) : log(&l) {}
    Log* log;
    WorldPointerEventData data;
    void OnPointerDrop(const WorldPointerEventData& d) override {
        data = d;
        log->push_back(gameObject()->name + ":drop " + d.pressed->name);
        EXPECT_EQ(PointerEvents::current(), &d);
    }
};

using PointerDragAndDrop = PointerEvents_;

TEST_F(PointerDragAndDrop, DragFromOneColliderToAnotherEndsInADropOnIt) {
    GameObject* hero = Slot("hero", 0, 0, 2);  // stands above the slots
    hero->AddComponent<FollowsThePointer>();
    // This box covers x 10 to 14 and z 2 to 6, so the release at (12.5, 4.5) falls in it. By then
    // the hero has followed to (12, 4.5) at height 2 and covers the same point, so the drop has to
    // pass over the pressed object.
    GameObject* slot = Slot("slot", 12, 4);
    auto& drop = slot->AddComponent<DropRecorder>(log);
    Slot("elsewhere", -12, 0)->AddComponent<DropRecorder>(log);

    const Vector2 path[] = {{0.5f, 0}, {3, 1}, {7, 2}, {12, 4}};
    Press(path[0].x, path[0].y);
    Step();
    for (int i = 1; i < 4; ++i) {
        Press(path[i].x, path[i].y);
        Step();
    }
    Release(12.5f, 4.5f);  // the last bit of motion comes with the release
    Step();
    EXPECT_EQ(TakeLog(), (Log{"hero:down", "hero:drag", "hero:drag", "hero:drag", "hero:up", "slot:drop hero"}));
    EXPECT_EQ(PointerEvents::current(), nullptr);
    EXPECT_EQ(PointerEvents::pressedObject(), nullptr);

    const auto& events = hero->GetComponent<physics_test::Recorder>()->pointerData;
    // One down, three drags and one up. The final motion adds no drag of its own: its delta
    // travels with the up.
    ASSERT_EQ(events.size(), 5u);
    Vector3 world(0.f);
    Vector2 screen(0.f);
    for (const WorldPointerEventData& e : events) {
        EXPECT_EQ(e.pressed, hero);
        EXPECT_EQ(e.dropTarget, nullptr);
        world += e.worldDelta;
        screen += e.screenDelta;
    }
    EXPECT_EQ(events[0].worldDelta, Vector3(0.f));
    EXPECT_NEAR(events[0].worldPosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(events[2].worldPosition.x, 7.f, 1e-4f);
    EXPECT_NEAR(events[2].worldDelta.x, 4.f, 1e-4f);
    EXPECT_NEAR(events[2].worldDelta.z, 1.f, 1e-4f);
    // The deltas add up to the whole path with nothing lost or counted twice: 12.5 - 0.5 = 12 in x
    // and 4.5 - 0 = 4.5 in z.
    EXPECT_NEAR(world.x, 12.f, 1e-4f);
    EXPECT_NEAR(world.z, 4.5f, 1e-4f);
    const Vector2 motion = ScreenOf(12.5f, 4.5f) - ScreenOf(0.5f, 0);
    EXPECT_NEAR(screen.x, motion.x, 1e-3f);
    EXPECT_NEAR(screen.y, motion.y, 1e-3f);
    EXPECT_NEAR(events[4].pressWorldPosition.x, 0.5f, 1e-4f);

    EXPECT_EQ(drop.data.pressed, hero);
    EXPECT_EQ(drop.data.dropTarget, slot);
    EXPECT_NEAR(hero->transform().position().x, 12.f, 1e-4f);  // it followed: the drop looked beneath it
}

TEST_F(PointerDragAndDrop, ReleaseOverNothingOrWithoutAPressDropsNothing) {
    Slot("hero", 0, 0);
    Slot("slot", 12, 0)->AddComponent<DropRecorder>(log);
    Press(0, 0);
    Step();
    Release(6, 0);  // between the two
    Step();
    EXPECT_EQ(TakeLog(), (Log{"hero:down", "hero:up"}));
    Press(6, 0);  // a press that took nothing, released on the slot
    Step();
    Release(12, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PointerDragAndDrop, TheGateKeepsPressesDragsAndDropsOffRefusedTargets) {
    GameObject* allowed = Slot("allowed", 0, 0);
    GameObject* refused = Slot("refused", 0, 10, 1);  // over part of nothing else
    // The cover spans z 0.5 to 4.5 and the allowed object -2 to 2. A press at z = 1.5 is inside
    // both and picks the higher cover, which the gate then refuses; a press at z = 0 is clear of
    // the cover and reaches the allowed object.
    Slot("cover", 0, 2.5f, 1);  // lies over the allowed hero's top edge
    GameObject* openSlot = Slot("open", 12, 0);
    openSlot->AddComponent<DropRecorder>(log);
    Slot("shut", -12, 0)->AddComponent<DropRecorder>(log);
    PointerEvents::gate = [&](GameObject& o) { return &o == allowed || &o == openSlot; };
    auto Gesture = [&](Vector2 from, Vector2 to) {
        Press(from.x, from.y);
        Step();
        Press(to.x, to.y);
        Step();
        Release(to.x, to.y);
        Step();
        return TakeLog();
    };

    EXPECT_EQ(Gesture({0, 10}, {12, 0}), Log{}) << "a refused object takes no press";
    EXPECT_EQ(Gesture({0, 1.5f}, {12, 0}), Log{}) << "a refused cover does not hand the press to what is below";
    EXPECT_EQ(Gesture({0, 0}, {-12, 0}), (Log{"allowed:down", "allowed:drag", "allowed:up"}));
    EXPECT_EQ(Gesture({0, 0}, {12, 0}), (Log{"allowed:down", "allowed:drag", "allowed:up", "open:drop allowed"}));

    // Refused in the middle of a press: no more drags, but the press is still closed.
    Press(0, 0);
    Step();
    // The gate changes while the object is still held. The release lands on the open slot, but
    // that is now refused too, so the up is logged without a drop.
    PointerEvents::gate = [](GameObject&) { return false; };
    Press(1, 0);
    Step();
    Release(12, 0);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"allowed:down", "allowed:up"}));
    (void)refused;
}

}  // namespace
