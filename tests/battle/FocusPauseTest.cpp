// A match pauses while the window is away and goes on when it is back, leaving alone a pause the
// game made itself.
#include <gtest/gtest.h>

#include "battle/FocusPause.h"
#include "battle/GameManager.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

class FocusPauseTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        EnterLevelScene(1);
        game = FindObjectOfType<GameManager>();
    }
    void TearDown() override {
        FocusPause::OnAway(false);
        Application::ClearListeners();
        LevelSceneTest::TearDown();
    }
    GameManager* game = nullptr;
};

TEST_F(FocusPauseTest, AMatchPausesWhileAwayAndGoesOnWhenBack) {
    FocusPause::Install();
    FocusPause::OnAway(true);
    EXPECT_FALSE(game->GetMatch().IsPaused()) << "in the menu there is nothing to pause";

    DataState::gameState = GameState::IN_GAME;
    Application::NotifyFocus(false);
    EXPECT_TRUE(game->GetMatch().IsPaused());
    Application::NotifyPause(true);  // minimised as well: still one pause
    Application::NotifyPause(false);
    EXPECT_FALSE(game->GetMatch().IsPaused());
    Application::NotifyFocus(true);
    EXPECT_FALSE(game->GetMatch().IsPaused());
}

TEST_F(FocusPauseTest, APauseOfTheGamesOwnIsLeftAsItWas) {
    DataState::gameState = GameState::IN_GAME;
    game->PauseGame();  // the ability choice is open
    FocusPause::OnAway(true);
    FocusPause::OnAway(false);
    EXPECT_TRUE(game->GetMatch().IsPaused());
    EXPECT_FALSE(FocusPause::PausedByFocus());
}

}  // namespace
