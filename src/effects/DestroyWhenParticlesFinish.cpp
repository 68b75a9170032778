/*
 * Start finds the particle system on the same object, and Update polls it and destroys the whole
 * object once it no longer plays.
 */
#include "effects/DestroyWhenParticlesFinish.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

void DestroyWhenParticlesFinish::Start() { particleSystem = gameObject()->GetComponent<platform::ParticleSystem>(); }

void DestroyWhenParticlesFinish::Update() {
    const platform::ParticleSystem* effect = particleSystem.get();
    if (effect && !effect->isPlaying()) platform::Destroy(gameObject());
}
