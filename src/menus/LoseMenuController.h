#pragma once
// The lose screen. Lose() settles a lost match at once, before anything is shown:
//  - a second call while the state already is LOSE changes nothing;
//  - reaching wave index k (zero-based) shows "+{k * 15}" coins and "+{k * 10}" gems;
//  - the trophies fall by ceil(T * 0.03 + 3), never below the floor of the player's arena; the
//    loss shown is 0 below the ranking level (10), and the trophy row then hides;
//  - at level 2 (the onboarding's scripted defeat) the two first upgrade keys are deleted, 60
//    coins are paid and the onboarding moves to step 1; nothing else is paid or counted. At any
//    other level the shown rewards are paid (saturating), the new trophies stored and the defeat
//    counted;
//  - the end of the game goes to the publisher kit (not completed, score = the trophies now
//    stored, the current level).
// Retry goes back to the loading scene.
#include "menus/ResultMenuController.h"

class LoseMenuController : public ResultMenuController {
public:
    static constexpr std::int32_t SCRIPTED_DEFEAT_LEVEL = 2;
    static constexpr std::int32_t SCRIPTED_DEFEAT_COINS = 60;

    platform::Handle<platform::Button> retryButton;

    void Awake() override;
    void Lose();
    void OnRetry();

protected:
    platform::Button* ResultButton() const override { return retryButton.get(); }
};
