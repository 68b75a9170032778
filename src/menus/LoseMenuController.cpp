#include "menus/LoseMenuController.h"

#include "battle/DataState.h"

void LoseMenuController::Lose() {
    if (DataState::gameState == GameState::LOSE) return;
    DataState::gameState = GameState::LOSE;
}
