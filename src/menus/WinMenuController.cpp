/*
 * Settles a won match in one pass: state, level, trophies, onboarding, then coins and gems, with
 * the reward display filled on the way. The order matters because the trophy count is read before
 * it changes and the level after it is raised. Leaving the screen is a separate step, taken by the
 * continue button through the loading manager.
 */
#include "menus/WinMenuController.h"

#include <fmt/format.h>

#include "battle/Constants.h"
#include "battle/DataState.h"
#include "battle/GameManager.h"
#include "battle/LevelDatabase.h"
#include "battle/LoadingManager.h"
#include "data/ArenaHelpers.h"
#include "data/ProfileDatabase.h"
#include "menus/MenuTweens.h"
#include "platform/core/Scene.h"
#include "platform/services/PublisherKit.h"
#include "platform/ui/Button.h"
#include "sound/GameSounds.h"

void WinMenuController::Awake() {
    if (platform::Button* button = continueButton.get()) button->onClick.AddListener([this] { OnContinue(); });
    if (platform::RectTransform* rays = sunBurst.get()) menu_tweens::SpinForever(*rays);
    FindTropheeCountText();
}

void WinMenuController::Win() {
    // The state doubles as the latch against paying twice, so it is set before anything else
    // happens.
    if (DataState::gameState == GameState::WIN) return;
    DataState::gameState = GameState::WIN;
    GameSounds::Play(SoundId::WIN);
    const std::int32_t trophiesBefore = ProfileDatabase::GetTrophiesCount();
    LevelDatabase::RaiseCurrentLevel();
    // Read after the raise, so the ranking test below sees the new level: with the unlock at 10,
    // winning level 9 already changes the trophies.
    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    platform::PublisherKit::Current().GameFinished(true, trophiesBefore, level);

    std::int32_t gain = ArenaHelpers::GetTrophyGain(trophiesBefore);
    if (ProfileDatabase::GetOnboardingStep() != ProfileDatabase::ONBOARDING_STEP_NEW) {
        if (level >= Constants::RANKING_TAB_LEVEL_UNLOCK)
            ProfileDatabase::SetTrophiesCount(ArenaHelpers::GetTrophiesAfterVictory(trophiesBefore));
        else
            gain = 0;
        ProfileDatabase::AddVictory();
    } else {
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_NEW + 1);
        gain = 0;
    }

    auto* game = platform::FindObjectOfType<GameManager>();
    // With no GameManager in the scene the win counts zero waves and pays nothing; 4 waves pay 60
    // coins and 40 gems.
    const std::int64_t waves = game ? game->GetWavesCount() : 0;
    const std::int64_t coins = waves * Constants::COIN_AMOUNT;
    const std::int64_t gems = waves * Constants::GEM_AMOUNT;
    ShowRewards(coins, gems);
    ProfileDatabase::AddCoins(static_cast<std::int32_t>(coins));
    ProfileDatabase::AddGems(static_cast<std::int32_t>(gems));

    // Read again, since the branch above may have raised the count; the record is compared with
    // the new value.
    const std::int32_t trophies = ProfileDatabase::GetTrophiesCount();
    if (ProfileDatabase::GetHighestTrophiesCount() < trophies) ProfileDatabase::SetHighestTrophiesCount(trophies);
    ShowTrophyChange(gain, fmt::format("+{0}", gain));
}

void WinMenuController::OnContinue() { LoadingManager::GoToLoadingMenu(); }
