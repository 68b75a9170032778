#include "battle/CartController.h"

HeroController* CartController::GetClosestHeroController(MonsterController&) {
    return _heroes.empty() ? nullptr : _heroes.front().get();
}

// The heroes' attack cycles join these when heroes ride the cart; with the empty roster of this
// build there is nothing to pause.
void CartController::PauseCooldown() {}
void CartController::ResumeCooldown() {}
