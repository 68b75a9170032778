#include "menus/WinMenuController.h"

#include "match/SceneFlow.h"
#include "menus/MenuTweens.h"
#include "platform/ui/Button.h"
#include "sound/GameSounds.h"

void WinMenuController::Awake() {
    if (platform::Button* button = continueButton.get()) button->onClick.AddListener([this] { OnContinue(); });
    if (platform::RectTransform* rays = sunBurst.get()) menu_tweens::SpinForever(*rays);
    FindTropheeCountText();
    ListenToResults([](ResultMenuController& screen, const MatchResult& result) {
        if (result.won) static_cast<WinMenuController&>(screen).ShowResult(result);
    });
}

void WinMenuController::Win() {
    if (match) match->Finish(true);
}

void WinMenuController::ShowResult(const MatchResult& result) {
    GameSounds::Play(SoundId::WIN);
    const Settlement& s = result.settlement;
    ShowRewards(s.coinsShown, s.gemsShown);
    ShowTrophyChange(s.trophyChange, s.trophyText);
}

void WinMenuController::OnContinue() { SceneFlow::GoToLoadingMenu(); }
