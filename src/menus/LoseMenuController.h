#pragma once
// The lose screen. Built so far: the change of state; the payouts and trophies come with the
// match results.
#include "menus/MenuController.h"

class LoseMenuController : public MenuController {
public:
    // Does nothing when the state already is LOSE.
    void Lose();
};
