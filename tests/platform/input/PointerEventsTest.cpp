#include <gtest/gtest.h>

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
        go->transform().SetPosition({x, y, z});
        Box(go, 4, 4, false);
        return go;
    }
    Vector2 ScreenOf(float x, float z) {
        const Vector3 s = Camera::main()->WorldToScreenPoint({x, 0, z});
        return {s.x, s.y};
    }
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
    Press(0, 0);
    Release(0, 0);
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:down"});
    Step();
    EXPECT_EQ(TakeLog(), Log{"slot:up"});
}

TEST_F(PointerRouting, OnlyEnabledBehavioursHearAndADestroyedPressHearsNothing) {
    GameObject* slot = Slot("slot", 0, 0);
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
            Time::BeginFrame(1.0 / 60.0);
            Input::BeginFrame();
            PointerEvents::Process();
        }
    };
    Slot("slot", 0, 0);
    std::vector<Vector2> asked;
    const Vector2 blockedPoint = ScreenOf(0, 0);
    PointerEvents::blockedByUI = [&](Vector2 screen) {
        asked.push_back(screen);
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

}  // namespace
