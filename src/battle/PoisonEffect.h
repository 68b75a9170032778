#pragma once
// A poison on a monster, carried by object templates that want one (no ability adds it): a tick of
// `damage` every second, pause or not, for `duration` seconds from its first frame, with bubbles
// shown on the monster meanwhile and a puff at every tick.
#include "battle/LingeringEffect.h"

class PoisonEffect : public LingeringEffect {
public:
    static constexpr float POISON_SECONDS = 3.f;
    static constexpr float TICK_SECONDS = 1.f;

    PoisonEffect() : LingeringEffect(TICK_SECONDS, "Prefabs/ParticleSystem/PoisonEffectStatic") {
        duration = POISON_SECONDS;
    }
    void ApplyPoison();

protected:
    void Tick() override { ApplyPoison(); }
};
