/*
 * Connects the retry button, asks for the defeat results and their sound in Awake, and lets Lose
 * settle an attached match.
 */
#include "menus/LoseMenuController.h"

#include "match/SceneFlow.h"
#include "platform/ui/Button.h"

void LoseMenuController::Awake() {
    if (platform::Button* button = retryButton.get()) button->onClick.AddListener([this] { OnRetry(); });
    FindTropheeCountText();
    ShowResultsOfKind(false, SoundId::LOSE);
}

void LoseMenuController::Lose() {
    if (match) match->Finish(false);
}

void LoseMenuController::OnRetry() { SceneFlow::GoToLoadingMenu(); }
