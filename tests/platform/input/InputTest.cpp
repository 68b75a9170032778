/*
 * Checks how injected key and pointer events turn into per-frame input. Events are queued before a
 * step, and each step shows at most one press or release of a key or button, so a tap within a
 * single frame is still seen. Helpers pack the down, held and up flags into short strings that
 * tests compare frame by frame. The input state is global, so tests that run several cases reset
 * it between them.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace platform;

namespace {

class InputKeys : public physics_test::PhysicsFixture {
protected:
    // "D" down this frame, "H" held, "U" up this frame, "-" none of them.
    std::string Key(const char* name) {
        // Letters add up in a fixed order: a new press reads "DH", as the key is both pressed and
        // held in that frame.
        std::string s;
        if (Input::GetKeyDown(name)) s += "D";
        if (Input::GetKey(name)) s += "H";
        if (Input::GetKeyUp(name)) s += "U";
        return s.empty() ? "-" : s;
    }
};

TEST_F(InputKeys, DownHeldUpAcrossFramesAndNoPressLostWithinOne) {
    struct Case {
        const char* what;
        std::vector<std::vector<bool>> injectedBeforeFrame;  // per frame, the "w" events
        std::vector<std::string> seen;                       // per frame
    };
    // A double tap has four changes, so it needs four frames: DH, U, DH, U. Repeats of the current
    // state are no change and take no frame, so two releases in a row give a single U.
    const Case cases[] = {
        {"press, hold, release", {{true}, {}, {false}, {}}, {"DH", "H", "U", "-"}},
        {"tap within one frame", {{true, false}, {}, {}}, {"DH", "U", "-"}},
        {"double tap within one frame", {{true, false, true, false}, {}, {}, {}, {}}, {"DH", "U", "DH", "U", "-"}},
        {"repeats of a held key change nothing", {{true, true}, {true}, {false, false}}, {"DH", "H", "U"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears keys and waiting events left by the previous case.
        Input::Reset();
        std::vector<std::string> seen;
        for (const auto& frame : c.injectedBeforeFrame) {
            for (bool down : frame) Input::InjectKey("w", down);
            Step();
            seen.push_back(Key("w"));
            // A key that gets no events must stay untouched by the others.
            EXPECT_EQ(Key("l"), "-");
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(InputKeys, NamesIgnoreCaseAndKeysAreIndependent) {
    Input::InjectKey("Space", true);
    Input::InjectKey("escape", true);
    // Both events come before one step: the press shows first and the release a frame later, while
    // Space simply stays held.
    Input::InjectKey("escape", false);
    Step();
    EXPECT_EQ(Key("space"), "DH");
    EXPECT_EQ(Key("ESCAPE"), "DH");
    Step();
    EXPECT_EQ(Key("space"), "H");
    EXPECT_EQ(Key("escape"), "U");
}

TEST_F(InputKeys, CapturedKeyboardShowsNothingAndFiresNothingWhenReleased) {
    Input::keyboardCaptured = true;
    Input::InjectKey("s", true);
    Step();
    EXPECT_EQ(Key("s"), "-");
    Input::keyboardCaptured = false;
    Step();
    EXPECT_EQ(Key("s"), "H");  // still held, but its press happened while captured
    Input::keyboardCaptured = true;
    // The release happens under capture, so no "U" is shown for it.
    Input::InjectKey("s", false);
    Step();
    EXPECT_EQ(Key("s"), "-");
}

class InputPointer : public physics_test::PhysicsFixture {
protected:
    // Uses the same letters as the key tests, for button 0.
    std::string Button() {
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "D";
        if (Input::GetMouseButton(0)) s += "H";
        if (Input::GetMouseButtonUp(0)) s += "U";
        return s.empty() ? "-" : s;
    }
    Vector2 Position() { return {Input::mousePosition().x, Input::mousePosition().y}; }
};

TEST_F(InputPointer, PressIsSeenWhereItHappenedAndItsReleaseInTheNextFrame) {
    // A hover, a press, a drag and a release all wait for one step. The first frame stops at the
    // press, (20,30), and the next goes through the drag to the release at (40,50).
    Input::InjectPointer({10, 10}, false);
    Input::InjectPointer({20, 30}, true);
    Input::InjectPointer({25, 35}, true);
    Input::InjectPointer({40, 50}, false);
    Step();
    EXPECT_EQ(Button(), "DH");
    EXPECT_EQ(Position(), Vector2(20, 30));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Step();
    EXPECT_EQ(Button(), "U");
    EXPECT_EQ(Position(), Vector2(40, 50));
    Step();
    EXPECT_EQ(Button(), "-");
}

TEST_F(InputPointer, ExtraFingersNeverDriveThePrimaryPointer) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
        Input::Reset();
        Input::multiTouchEnabled = multi;
        // The last argument identifies the finger; the first one down becomes the primary pointer.
        Input::InjectPointer({100, 100}, true, 1);
        Step();
        // Injected ahead of the primary finger's move, yet the position must come from finger 1.
        Input::InjectPointer({300, 300}, true, 2);
        Input::InjectPointer({110, 120}, true, 1);
        Step();
        EXPECT_EQ(Position(), Vector2(110, 120));
        // With multi-touch off the second finger isn't counted at all.
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
        // Lifting the primary finger gives the button release even while another finger stays
        // down.
        Input::InjectPointer({110, 120}, false, 1);
        Step();
        EXPECT_EQ(Button(), "U");
        Input::InjectPointer({310, 310}, true, 2);  // the second finger moves on alone
        Step();
        EXPECT_EQ(Button(), "-");
        // The remaining finger isn't promoted: the position stays where finger 1 left the screen.
        EXPECT_EQ(Position(), Vector2(110, 120));
        EXPECT_EQ(Input::touchCount(), multi ? 1 : 0);
    }
}

TEST_F(InputPointer, WorldPositionThroughTheMainCamera) {
    EXPECT_EQ(Input::PointerWorldPosition(), Vector3(0.f));  // no camera yet
    Screen::SetSize(540, 960);
    GameObject* camObject = Make("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition({5, 30, 2});
    // Looks straight down, so the top of the screen points along world z and the right along x.
    camObject->transform().SetEulerAngles({90, 0, 0});
    camObject->AddComponent<Camera>().orthographicSize = 16;  // 16 units from the centre to the top

    Input::InjectPointer({540, 960}, false);  // the top-right corner
    Step();
    const Vector3 world = Input::PointerWorldPosition();
    // The view is 540 by 960, so its half width is 16 * 540 / 960 = 9. The corner lies 9 along x
    // and 16 along z from the camera at (5, 2).
    EXPECT_NEAR(world.x, 5 + 9, 1e-3f);
    EXPECT_NEAR(world.z, 2 + 16, 1e-3f);
}

}  // namespace
