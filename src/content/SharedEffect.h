#pragma once
// An effect template's particle descriptions, built once and shared by every instance: a hit
// effect made many times a frame then costs no description copies. The descriptions are built
// again when the sprite loader hands out another sprite for a path they use (a new render back
// end, a cleared sprite cache), so an instance never draws with a stale texture.
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/render/ParticleSystem.h"

namespace content {

// Prepared is what a template keeps: at least `descriptions`, its particle systems' descriptions.
template <class Prepared>
class SharedEffect {
public:
    // The kept preparation, made by make() on first use and again when one of its sprites is stale.
    template <class Make>
    const Prepared& Get(Make&& make) {
        if (!_prepared || !SpritesCurrent()) _prepared = std::make_unique<Prepared>(make());
        return *_prepared;
    }

private:
    bool SpritesCurrent() const {
        for (const platform::ParticleSystem::SharedDescription& d : _prepared->descriptions)
            if (d->sprite && platform::Resources::LoadSprite(d->sprite->path) != d->sprite) return false;
        return true;
    }
    std::unique_ptr<Prepared> _prepared;
};

}  // namespace content
