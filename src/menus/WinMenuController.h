#pragma once
// The win screen. Built so far: the change of state and the level advance; the payouts, trophies
// and the screen's contents come with the match results.
#include "menus/MenuController.h"

class WinMenuController : public MenuController {
public:
    // Does nothing when the state already is WIN.
    void Win();
};
