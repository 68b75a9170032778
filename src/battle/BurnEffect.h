#pragma once
// A burn on a monster, added by the fire ability: a tick of `damage` through the monster's full
// damage path every half second while the battle runs, for `duration` seconds from its first
// frame, with flames shown above the monster meanwhile. A later fire hit changes the damage per
// tick but does not make the burn last longer. A pause stops the ticks, not the end.
#include "battle/LingeringEffect.h"

class GameManager;

class BurnEffect : public LingeringEffect {
public:
    static constexpr float BURN_SECONDS = 3.f;
    static constexpr float TICK_SECONDS = 0.5f;

    BurnEffect() : LingeringEffect(TICK_SECONDS, "Prefabs/ParticleSystem/BurnEffect") { duration = BURN_SECONDS; }
    void Awake() override;
    void ApplyBurn();

protected:
    void Tick() override { ApplyBurn(); }
    bool IsHeld() const override;

private:
    platform::Handle<GameManager> _gameManager;
};
