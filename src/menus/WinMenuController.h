#pragma once
// The win screen. Win() asks the match to settle a win (Match::Finish, SettlementRules); the
// screen shows what the match's result paid: "+{coins}", "+{gems}" and the trophy row "+{gain}",
// hidden at 0. The state change then brings the screen up (MenuManager); continue goes back to
// the loading scene, and the ray picture behind the title turns without end.
#include "menus/ResultMenuController.h"

class WinMenuController : public ResultMenuController {
public:
    platform::Handle<platform::RectTransform> sunBurst;
    platform::Handle<platform::Button> continueButton;

    void Awake() override;
    void Win();
    void OnContinue();

protected:
    platform::Button* ResultButton() const override { return continueButton.get(); }
};
