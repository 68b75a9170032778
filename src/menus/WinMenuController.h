#pragma once
// The win screen. Win() settles a won match at once, before anything is shown:
//  - a second call while the state already is WIN changes nothing;
//  - the level goes up by one (saturating), and the end of the game goes to the publisher kit
//    (completed, score = the trophies before the win, the new level);
//  - from the ranking level (10) on, the trophies gain ceil(T * 0.05 + 6); below it they stay;
//    the victory is counted. A new player's first match (onboarding step 0) instead moves the
//    onboarding to step 1, with no trophies and no victory;
//  - W waves pay W * 15 coins and W * 10 gems (saturating), shown as "+{0}";
//  - the best trophy count follows a new high; the trophy row shows "+{gain}", hidden at 0.
// The state change then brings the screen up (MenuManager); continue goes back to the loading
// scene, and the ray picture behind the title turns without end.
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
