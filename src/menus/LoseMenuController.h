#pragma once
// The lose screen. Lose() asks the match to settle a defeat (Match::Finish, SettlementRules); the
// screen shows what the match's result paid: "+{coins}", "+{gems}" and the trophy row
// "-{loss}", hidden at 0. Retry goes back to the loading scene.
#include "menus/ResultMenuController.h"

class LoseMenuController : public ResultMenuController {
public:
    platform::Handle<platform::Button> retryButton;

    void Awake() override;
    void Lose();
    void OnRetry();

protected:
    platform::Button* ResultButton() const override { return retryButton.get(); }
};
