#pragma once
// How the simulated player of a career spends between matches, as a player following the game's
// own prompts would: coins on the upgrade track's stages in order (each at the track's price, the
// stage's upgrade bought), gems on the deck card's levels (at the card popup's price), as long as
// the balance pays. The prices and the track's order are the menus' own (UpgradeMenuController,
// CardInfoPopup); the purchases are written to the current store, each in one transaction, as the
// menus write them.
#include <cstdint>

namespace CareerSpending {

struct Spent {
    int stagesBought = 0;
    int cardLevelsBought = 0;
};

Spent SpendAll();

}  // namespace CareerSpending
