/*
 * Settles a lost match in one pass: the wave reached becomes coins and gems, the profile is
 * updated, and then the trophy row and the publisher report are filled. Setting the state to LOSE
 * both blocks a second settlement and makes the menu manager bring this screen up at its next
 * update.
 */
#include "menus/LoseMenuController.h"

#include <fmt/format.h>

#include "battle/Constants.h"
#include "battle/DataState.h"
#include "battle/GameManager.h"
#include "battle/LevelDatabase.h"
#include "battle/LoadingManager.h"
#include "data/ArenaHelpers.h"
#include "data/ProfileDatabase.h"
#include "platform/core/Scene.h"
#include "platform/services/PublisherKit.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "sound/GameSounds.h"

void LoseMenuController::Awake() {
    if (platform::Button* button = retryButton.get()) button->onClick.AddListener([this] { OnRetry(); });
    FindTropheeCountText();
}

void LoseMenuController::Lose() {
    if (DataState::gameState == GameState::LOSE) return;
    DataState::gameState = GameState::LOSE;
    GameSounds::Play(SoundId::LOSE);
    // Read before the new count is stored below, so the loss is worked out from the trophies held
    // before this defeat.
    const std::int32_t trophies = ProfileDatabase::GetTrophiesCount();

    auto* game = platform::FindObjectOfType<GameManager>();
    // Without a game manager the wave counts as 0 and both rewards are 0. Index 4 gives 4 * 15 =
    // 60 coins and 40 gems.
    const std::int64_t waveReached = game ? game->GetCurrentWave().index : 0;
    const std::int64_t coins = waveReached * Constants::COIN_AMOUNT;
    const std::int64_t gems = waveReached * Constants::GEM_AMOUNT;
    ShowRewards(coins, gems);

    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    const TrophyLoss loss = ArenaHelpers::GetTrophyLoss(trophies, level);
    if (level == SCRIPTED_DEFEAT_LEVEL) {
        platform::KeyValueStore& store = platform::KeyValueStore::Current();
        store.DeleteKey(ProfileDatabase::UPGRADE_LEVEL_KEY);
        store.DeleteKey(ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY);
        ProfileDatabase::AddCoins(SCRIPTED_DEFEAT_COINS);
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    } else {
        ProfileDatabase::AddCoins(static_cast<std::int32_t>(coins));
        ProfileDatabase::AddGems(static_cast<std::int32_t>(gems));
        ProfileDatabase::SetTrophiesCount(loss.newTrophiesCount);
        ProfileDatabase::AddDefeat();
    }
    ShowTrophyChange(loss.shownLoss, fmt::format("-{0}", loss.shownLoss));
    // The trophies are read again here because the branch above may have lowered them.
    platform::PublisherKit::Current().GameFinished(false, ProfileDatabase::GetTrophiesCount(), level);
}

void LoseMenuController::OnRetry() { LoadingManager::GoToLoadingMenu(); }
