#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class CameraMain : public testing_support::EngineTest {
protected:
    Camera& MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
        GameObject* o = Make(name);
        o->tag = tag;
        return o->AddComponent<Camera>();
    }
};

// The answer follows every change that matters at once, although the cameras are listed only
// when one is made or freed.
TEST_F(CameraMain, FollowsEnablingTaggingActivityAndDestruction) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("first");
    Camera& second = MakeCamera("second");
    Camera& other = MakeCamera("overlay", "Untagged");
    EXPECT_EQ(Camera::main(), &first);  // hierarchy order

    first.enabled = false;
    EXPECT_EQ(Camera::main(), &second);
    first.enabled = true;
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), &second);
    other.gameObject()->tag = "MainCamera";
    second.gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    second.gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), &second);

    scene().Destroy(second.gameObject());
    EXPECT_EQ(Camera::main(), &other);  // marked: no longer the main camera
    Frames(1);                          // freed at the end of the frame
    EXPECT_EQ(Camera::main(), &other);
    Camera& late = MakeCamera("late");
    other.enabled = false;
    EXPECT_EQ(Camera::main(), &late);
}

}  // namespace
