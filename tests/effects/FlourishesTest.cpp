// The small presentation behaviours: press flash, drifting pattern, pinned UI element, billboard
// and the back key. Frames are 1/60 s; a tween made between frames first advances in the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/Glint.h"
#include "effects/LookAtCamera.h"
#include "effects/PatternLooper.h"
#include "effects/PlayerController.h"
#include "effects/Quit.h"
#include "effects/UIPositioner.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

class Flourishes : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        Input::Reset();
        Application::ResetQuit();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Application::ResetQuit();
    }

    std::vector<std::string> Logged() {
        std::vector<std::string> out;
        for (const LogEntry& e : log.entries())
            if (e.level == LogLevel::Info) out.push_back(e.message);
        log.Clear();
        return out;
    }
    // A top-down main camera at (0, 50, 0), orthographic size 10: 48 pixels per world unit on the
    // 540 x 960 screen, world (0, y, 0) at pixel (270, 480), +x right, +z up.
    Camera& MakeMainCamera() {
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 50, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        Camera& camera = cam->AddComponent<Camera>();
        camera.orthographicSize = 10;
        return camera;
    }
    RectTransform& MakeUIElement(const std::string& name) {
        if (!_canvas) {
            _canvas = scene().CreateGameObject<RectTransform>("Canvas");
            _canvas->AddComponent<Canvas>();
        }
        return static_cast<RectTransform&>(
            scene().CreateGameObject<RectTransform>(name, &_canvas->transform())->transform());
    }

private:
    GameObject* _canvas = nullptr;
};

using Messages = std::vector<std::string>;

// A flash greys the sprites of the object and its active children, swells the object for 0.14 s,
// and lets no second flash start until it is over.
TEST_F(Flourishes, GlintFlashesOnceAtATime) {
    GameObject* button = Make("Button");
    SpriteRenderer& own = button->AddComponent<SpriteRenderer>();
    SpriteRenderer& child = Make("Label", &button->transform())->AddComponent<SpriteRenderer>();
    GameObject* hidden = Make("Hidden", &button->transform());
    SpriteRenderer& hiddenSprite = hidden->AddComponent<SpriteRenderer>();
    hidden->SetActive(false);
    hiddenSprite.color = Color(0, 1, 0, 1);
    Glint& glint = button->AddComponent<Glint>();
    log.Clear();

    glint.Play();
    EXPECT_EQ(Logged(), (Messages{"1", "2", "3", "4", "4"})) << "one step 4 per sprite of an active object";
    EXPECT_EQ(own.color, kGrey);
    EXPECT_EQ(child.color, kGrey);
    EXPECT_EQ(hiddenSprite.color, Color(0, 1, 0, 1));

    glint.Play();
    EXPECT_EQ(Logged(), Messages{"1"});
    Frames(4);  // 0.067 s: nearly at the top of the swell
    EXPECT_GT(button->transform().localScale().x, 1.04f);
    Frames(4);  // 0.133 s: still flashing
    glint.Play();
    EXPECT_EQ(Logged(), Messages{"1"});
    EXPECT_EQ(own.color, kGrey);

    Frames(1);  // 0.15 s: over
    EXPECT_FALSE(glint.isPlayGlintAnim());
    EXPECT_NEAR(button->transform().localScale().x, 1.f, 1e-5f);
    EXPECT_EQ(own.color, Color::white());
    EXPECT_EQ(child.color, Color::white());
    glint.Play();
    EXPECT_EQ(Logged(), (Messages{"1", "2", "3", "4", "4"}));

    // Removing the flash mid-way leaves the sprites white, not grey.
    Frames(3);
    Destroy(&glint);
    Frames(1);
    EXPECT_EQ(own.color, Color::white());
    EXPECT_EQ(child.color, Color::white());
}

// Without sprites the flash begins and never ends: later calls stop at step 1.
TEST_F(Flourishes, GlintWithoutSpritesStaysMarked) {
    Glint& glint = Make("Empty")->AddComponent<Glint>();
    log.Clear();
    glint.Play();
    EXPECT_EQ(Logged(), (Messages{"1", "2"}));
    Seconds(1);
    glint.Play();
    EXPECT_EQ(Logged(), Messages{"1"});
}

// The pattern drifts by its speeds every second, continuing from where each second ended.
TEST_F(Flourishes, PatternLooperDriftsWithoutEnd) {
    struct Case {
        float speedX, speedY;
    };
    const Case cases[] = {{10, 0}, {-4, 6}};
    std::vector<RectTransform*> rects;
    for (const Case& c : cases) {
        RectTransform& rect = MakeUIElement("Pattern");
        rect.SetAnchoredPosition({5, 7});
        PatternLooper& looper = rect.gameObject()->AddComponent<PatternLooper>();
        looper.SpeedX = c.speedX;
        looper.SpeedY = c.speedY;
        rects.push_back(&rect);
    }
    Seconds(3);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_NEAR(rects[i]->anchoredPosition().x, 5 + 3 * cases[i].speedX, 1e-3f) << i;
        EXPECT_NEAR(rects[i]->anchoredPosition().y, 7 + 3 * cases[i].speedY, 1e-3f) << i;
    }
    Seconds(1.5);  // half-way through a loop: the drift is linear
    EXPECT_NEAR(rects[0]->anchoredPosition().x, 50.f, 1e-3f);
    EXPECT_NEAR(rects[1]->anchoredPosition().y, 34.f, 1e-3f);
}

// The pinned element sits at the camera's screen point of its world object, and follows it.
TEST_F(Flourishes, UIPositionerPinsItsElementOverTheObject) {
    MakeMainCamera();
    GameObject* monster = Make("Monster");
    monster->transform().SetPosition({2, 0, 3});
    RectTransform& bar = MakeUIElement("Bar");
    monster->AddComponent<UIPositioner>().SetUIElement(bar);
    Frames(1);
    EXPECT_NEAR(bar.position().x, 270 + 2 * 48, 1e-3f);
    EXPECT_NEAR(bar.position().y, 480 + 3 * 48, 1e-3f);

    monster->transform().SetPosition({-1, 4, -2});  // height does not show from above
    Frames(1);
    EXPECT_NEAR(bar.position().x, 270 - 48, 1e-3f);
    EXPECT_NEAR(bar.position().y, 480 - 2 * 48, 1e-3f);
}

TEST_F(Flourishes, UIPositionerWithoutElementDoesNothing) {
    MakeMainCamera();
    RectTransform& bar = MakeUIElement("Bar");
    bar.SetAnchoredPosition({12, -30});
    Frames(1);
    const Vector3 before = bar.position();
    GameObject* monster = Make("Monster");
    monster->transform().SetPosition({2, 0, 3});
    UIPositioner& positioner = monster->AddComponent<UIPositioner>();
    Frames(2);
    EXPECT_EQ(bar.position(), before);
    EXPECT_EQ(bar.anchoredPosition(), Vector2(12, -30));

    positioner.SetUIElement(bar);  // an element that goes away leaves the positioner idle again
    Destroy(bar.gameObject());
    Frames(2);
    EXPECT_FALSE(positioner.uiElement);
}

// Billboards face the camera's way wherever they stand, not toward the camera's position.
TEST_F(Flourishes, LookAtCameraFacesTheCamerasWay) {
    Camera& camera = MakeMainCamera();
    camera.transform().SetEulerAngles({60, 30, 0});
    std::vector<Transform*> boards;
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(8, 1, -5), Vector3(-3, 0, 12)}) {
        GameObject* board = Make("Board");
        board->transform().SetPosition(at);
        board->transform().SetEulerAngles({10, 200, 45});
        board->AddComponent<LookAtCamera>();
        boards.push_back(&board->transform());
    }
    auto expectFacing = [&] {
        for (Transform* board : boards) {
            EXPECT_LT(math::Distance(board->forward(), camera.transform().forward()), 1e-4f) << board->position().x;
            EXPECT_LT(math::Distance(board->up(), camera.transform().up()), 1e-4f) << board->position().x;
        }
    };
    Frames(1);
    expectFacing();
    camera.transform().SetEulerAngles({90, -70, 0});
    Frames(1);
    expectFacing();
}

// Only the frame in which escape goes down asks to quit; other keys and a held escape do not.
TEST_F(Flourishes, QuitOnTheBackKeyPress) {
    Make("Quit")->AddComponent<Quit>();
    Input::InjectKey("space", true);
    Frames(2);
    EXPECT_FALSE(Application::quitRequested());
    Input::InjectKey("escape", true);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
    Application::ResetQuit();
    Frames(2);  // still held
    EXPECT_FALSE(Application::quitRequested());
}

// Holding "d" and "w" for a second spins the body about +x and +z by Speed each; letting go
// keeps the spin (nothing slows it), and the object turns with it.
TEST_F(Flourishes, PlayerControllerSpinsItsBodyFromTheKeyboardAxes) {
    GameObject* ball = Make("ball");
    auto& body = ball->AddComponent<Rigidbody>();
    ball->AddComponent<PlayerController>().Speed = 2.f;
    Input::InjectKey("d", true);
    Input::InjectKey("w", true);
    Seconds(1);
    Input::InjectKey("d", false);
    Input::InjectKey("w", false);
    Frames(1);
    EXPECT_NEAR(body.angularVelocity.x, 2.f, 0.05f);
    EXPECT_FLOAT_EQ(body.angularVelocity.y, 0.f);
    EXPECT_NEAR(body.angularVelocity.z, 2.f, 0.05f);
    const Vector3 spin = body.angularVelocity;
    Frames(10);
    EXPECT_EQ(body.angularVelocity, spin);
    EXPECT_GT(glm::degrees(glm::angle(ball->transform().rotation())), 30.f);
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.f);
}

}  // namespace
