/*
 * Checks that Resources builds objects from registered templates and wakes their components only
 * when building is done. The registered function makes the object tree, and Part records in Awake
 * what it could see, for the test to read afterwards.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Notes where it stood and whether its sibling part existed when it woke.
struct Part : Behaviour {
    // Differs from the position the test asks for, so an Awake that never ran would show.
    Vector3 awakePosition{-1.f};
    bool sawSibling = false;
    void Awake() override {
        awakePosition = transform().position();
        sawSibling = transform().Find("Other") != nullptr;
    }
};

using Templates = testing_support::EngineTest;

TEST_F(Templates, InstanceAwakesWhollyBuiltAndPlacedUnderItsParent) {
    Resources::RegisterTemplate("Prefabs/Test/thing", [](Transform* parent) {
        GameObject* root = CreateGameObject("thing", parent);
        root->AddComponent<Part>();
        CreateGameObject("Other", &root->transform());
        return root;
    });
    GameObject* holder = Make("holder");
    holder->transform().SetPosition({1, 0, 1});
    GameObject* made = Resources::Instantiate("Prefabs/Test/thing", {5, 0, 7}, Quaternion(1, 0, 0, 0), &holder->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &holder->transform());
    const Part* part = made->GetComponent<Part>();
    // The position asked for is in world space: adding the holder's (1, 0, 1) would have given (6,
    // 0, 8).
    EXPECT_EQ(part->awakePosition, Vector3(5, 0, 7));
    EXPECT_TRUE(part->sawSibling);
}

TEST_F(Templates, MissingTemplateReturnsNothingAndLogsAnError) {
    EXPECT_EQ(Resources::Instantiate("Prefabs/Nowhere/none"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Prefabs/Nowhere/none' not found"));
}

}  // namespace
