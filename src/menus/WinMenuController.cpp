#include "menus/WinMenuController.h"

#include "battle/DataState.h"
#include "battle/LevelDatabase.h"

void WinMenuController::Win() {
    if (DataState::gameState == GameState::WIN) return;
    DataState::gameState = GameState::WIN;
    LevelDatabase::RaiseCurrentLevel();
}
