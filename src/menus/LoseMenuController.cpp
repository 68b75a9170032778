#include "menus/LoseMenuController.h"

#include "match/SceneFlow.h"
#include "platform/ui/Button.h"
#include "sound/GameSounds.h"

void LoseMenuController::Awake() {
    if (platform::Button* button = retryButton.get()) button->onClick.AddListener([this] { OnRetry(); });
    FindTropheeCountText();
    ListenToResults([](ResultMenuController& screen, const MatchResult& result) {
        if (!result.won) static_cast<LoseMenuController&>(screen).ShowResult(result);
    });
}

void LoseMenuController::Lose() {
    if (match) match->Finish(false);
}

void LoseMenuController::ShowResult(const MatchResult& result) {
    GameSounds::Play(SoundId::LOSE);
    const Settlement& s = result.settlement;
    ShowRewards(s.coinsShown, s.gemsShown);
    ShowTrophyChange(s.trophyChange, s.trophyText);
}

void LoseMenuController::OnRetry() { SceneFlow::GoToLoadingMenu(); }
