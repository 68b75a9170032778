/*
 * Wires the continue button, starts the rays and shows the win results once on Awake; an empty
 * button or rays handle skips just its own step.
 */
#include "menus/WinMenuController.h"

#include "match/SceneFlow.h"
#include "menus/MenuTweens.h"
#include "platform/ui/Button.h"

void WinMenuController::Awake() {
    if (platform::Button* button = continueButton.get()) button->onClick.AddListener([this] { OnContinue(); });
    if (platform::RectTransform* rays = sunBurst.get()) menu_tweens::SpinForever(*rays);
    FindTropheeCountText();
    ShowResultsOfKind(true, SoundId::WIN);
}

void WinMenuController::Win() {
    if (match) match->Finish(true);
}

void WinMenuController::OnContinue() { SceneFlow::GoToLoadingMenu(); }
