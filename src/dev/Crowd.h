#pragma once
// --crowd N, a developer start for measuring (with --loadout): the battle keeps N monsters on the
// lane, topping up at the far end as they die, and offers no level-up cards (a choice would hold
// the battle for a player who is not there). The heaviest battle a device can be asked to draw.
#include "platform/core/Component.h"

class Crowd : public platform::Behaviour {
public:
    static constexpr const char* FLAG = "--crowd";
    static constexpr int MAX_SIZE = 2000;

    int size = 0;

    // Adds --crowd to the game's command line.
    static void RegisterOption();
    // The size asked for on this run's command line; 0 without it.
    static int FromCommandLine();

    void Update() override;
};
