#include <gtest/gtest.h>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "content/Content.h"
#include "data/LevelDatabase.h"
#include "effects/BackgroundManager.h"
#include "effects/BackgroundPartController.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A cart, a game manager and a manager over three parts placed as a level scene places them.
class Background : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene::ConstructionScope build(scene());
        gameManager = &Make("Game Manager")->AddComponent<GameManager>();
        cart = &Make("Cart")->AddComponent<CartController>();
        GameObject* root = Make("Background");
        for (int i = 0; i < 3; ++i)
            content::BackgroundPart(1, &root->transform())->transform().SetPosition({0, 0, 128.f - 256.f * float(i)});
        manager = &root->AddComponent<BackgroundManager>();
        // Wired as the level scene wires them.
        gameManager->match = std::make_shared<Match>();
        manager->match = gameManager->match;
        manager->cart = cart;
    }
    float HeadZ() { return manager->parts().front()->transform().position().z; }

    GameManager* gameManager = nullptr;
    CartController* cart = nullptr;
    BackgroundManager* manager = nullptr;
};

TEST_F(Background, PartsMoveAtFourTimesTheCartSpeedUnlessPaused) {
    cart->speed = 5;
    ASSERT_EQ(manager->parts().size(), 3u);
    FrameLoop::Step(0.02);
    EXPECT_NEAR(HeadZ(), 128.4f, 1e-4f);
    EXPECT_NEAR(manager->parts().back()->transform().position().z, -383.6f, 1e-4f);
    gameManager->PauseGame();
    FrameLoop::Run(30, 0.02);
    EXPECT_NEAR(HeadZ(), 128.4f, 1e-4f);
}

// The head is replaced once it reaches z 256: destroyed (quietly: the scene's parts are the
// manager's too), and a part in the theme of the current level joins 256 behind the tail; the
// chain keeps three parts.
TEST_F(Background, TheHeadIsReplacedBehindTheTailInTheLevelsTheme) {
    LevelDatabase::SetCurrentLevel(15);
    cart->speed = 10;  // 40 units a second: the head needs 3.2 s
    Seconds(3.3);
    ASSERT_EQ(manager->parts().size(), 3u);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "BackgroundManager is null in OnDestroy."));
    BackgroundPartController& made = *manager->parts().back();
    EXPECT_NEAR(made.transform().position().z, manager->parts()[1]->transform().position().z - 256.f, 1e-3f);
    const auto* lane = made.gameObject()->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->sprite ? lane->sprite->path : "", "Images/Background/lane-5");

    // A part the manager made leaves the chain quietly; one that never had a manager says so.
    log.Clear();
    Destroy(made.gameObject());
    Frames(1);
    EXPECT_EQ(manager->parts().size(), 2u);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "BackgroundManager is null in OnDestroy."));
    Destroy(content::BackgroundPart(1, nullptr));
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BackgroundManager is null in OnDestroy."));
}

TEST_F(Background, ThemesRepeatEveryFifteenLevels) {
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {9, 3}, {12, 4}, {13, 5}, {15, 5}, {16, 1}, {31, 1}};
    for (auto [level, theme] : cases) EXPECT_EQ(BackgroundManager::ThemeForLevel(level), theme) << level;
}

}  // namespace
