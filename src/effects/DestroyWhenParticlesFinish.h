#pragma once
// A particle effect that removes its object once it has stopped playing. An effect that loops
// forever is never removed.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class ParticleSystem;
}

class DestroyWhenParticlesFinish : public platform::Behaviour {
public:
    platform::Handle<platform::ParticleSystem> particleSystem;

    void Start() override;
    void Update() override;
};
