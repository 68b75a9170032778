// No event reaches a behaviour before its Start: objects made in the middle of a frame are started
// before the next delivery of trigger or pointer events.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/PhysicsTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using physics_test::Log;

namespace {

// A recorder that also notes its Start.
struct Newcomer : physics_test::Recorder {
    using Recorder::Recorder;
    void Start() override { log->push_back(gameObject()->name + ":start"); }
};

// A shot: a trigger with a body at the origin, where the monster stands.
GameObject* MakeShot(Log& log) {
    GameObject* shot = CreateGameObject("shot");
    shot->AddComponent<Newcomer>(log);
    shot->AddComponent<SphereCollider>().isTrigger = true;
    shot->AddComponent<Rigidbody>();
    return shot;
}

// Makes the shot in its Start: a chain of starts within one start point.
struct ShotMaker : Behaviour {
    Log* log = nullptr;
    void Start() override { MakeShot(*log); }
};

struct Spawner : Behaviour {
    Log* log = nullptr;
    bool throughAStart = false;
    int updates = 0;
    void Update() override {
        if (++updates != 2) return;
        if (throughAStart)
            CreateGameObject("maker")->AddComponent<ShotMaker>().log = log;
        else
            MakeShot(*log);
    }
};

class EventOrder : public physics_test::PhysicsFixture {};

TEST_F(EventOrder, ObjectMadeInUpdateStartsBeforeItsFirstTriggerEnter) {
    for (bool throughAStart : {false, true}) {
        SCOPED_TRACE(throughAStart ? "made by a Start" : "made by an Update");
        SceneManager::LoadSceneNow("Test");
        Physics::Reset();
        log.clear();
        Box(Make("monster"), 2, 2, false);
        Spawner& spawner = Make("spawner")->AddComponent<Spawner>();
        spawner.log = &log;
        spawner.throughAStart = throughAStart;
        Step(3);
        // Only the shot records: its Start, then the enter (the monster's collider registered first).
        EXPECT_EQ(TakeLog(), (Log{"shot:start", "shot<monster"}));
    }
}

// A card in the hand: pressing it makes the piece the player then drags over the field.
struct Card : Behaviour, IPointerDownHandler {
    std::function<void()> pressed;
    void OnPointerDown(PointerEventData&) override { pressed(); }
};

class EventOrderWithUI : public physics_test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Screen::SetSize(540, 960);
        EventSystem::Reset();
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 50, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        cam->AddComponent<Camera>().orthographicSize = 20;
    }
    void TearDown() override {
        EventSystem::Reset();
        PhysicsFixture::TearDown();
    }
};

TEST_F(EventOrderWithUI, ObjectMadeByAUIPressStartsBeforeTheWorldHearsTheSamePress) {
    GameObject* canvas = scene().CreateGameObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* card = scene().CreateGameObject<RectTransform>("card", &canvas->transform());
    auto& rt = static_cast<RectTransform&>(card->transform());
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({300, 300});
    card->AddComponent<Image>();
    // The press makes a world object with a collider right under the pointer.
    card->AddComponent<Card>().pressed = [this] {
        GameObject* piece = CreateGameObject("piece");
        piece->AddComponent<Newcomer>(log);
        Box(piece, 4, 4, false);
    };
    Step();
    const Vector3 centre = Camera::main()->WorldToScreenPoint({0, 0, 0});
    Input::InjectPointer({centre.x, centre.y}, true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"piece:start", "piece:down"}));
}

}  // namespace
