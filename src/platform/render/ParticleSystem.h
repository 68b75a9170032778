#pragma once
// A particle effect made from a ParticleSystemDescription. Particles are simulated in Update
// (frame step 3, on every back end, headless included, so that an effect ends and stops at the
// same frame whether or not anything is drawn) and drawn as camera-facing quads.
//
// Lifecycle: Play() starts a cycle (after startDelay); a looping effect repeats its cycle until
// Stop(); a one-shot effect stops emitting at the end of its cycle and isPlaying stays true until
// its last particle dies. Stop() ends emission at once (isPlaying false) and lets the living
// particles die; Clear() removes them. The stop action runs when the effect has finished:
// stopped, or its cycle over, with no particle left.
//
// The object's scale (the mean of its world scale's axes) scales the shape, the speeds and the
// sizes. Randomness: each Play seeds the effect's own generator from platform::Random (one draw),
// so an effect repeats exactly with the game's seed and costs the game's stream one number.
// Memory: one array of maxParticles particles, reserved on the first Play. The description may be
// shared: an effect template builds its descriptions once and every instance reads the same ones.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/render/ParticleSystemDescription.h"
#include "platform/render/RendererComponent.h"

namespace platform {

class ParticleSystem : public RendererComponent {
public:
    using SharedDescription = std::shared_ptr<const ParticleSystemDescription>;
    explicit ParticleSystem(ParticleSystemDescription d = {})
        : _own(std::make_shared<ParticleSystemDescription>(std::move(d))), _description(_own) {}
    explicit ParticleSystem(SharedDescription d) : _description(std::move(d)) {}

    const ParticleSystemDescription& description() const { return *_description; }
    // This system's own description to change (copied first if it is shared).
    ParticleSystemDescription& EditDescription();

    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    // Emits `count` particles now (within maxParticles), as a burst would.
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _cycleTime; }

    void Awake() override;
    void Update() override;
    void BuildGeometry(MeshBuilder& out) override;
    void Describe(nlohmann::json& out) const override;

private:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Color color;
        float size;
        float rotation;  // degrees
        float age;
        float lifetime;
    };
    void Simulate(float dt);
    void EmitOver(float from, float to);  // bursts and rate within [from, to) of the cycle
    void SpawnOne();
    void Finish();
    float Uniform();  // [0, 1)
    float Pick(const MinMax& range) { return range.min + (range.max - range.min) * Uniform(); }
    float UniformScale() const;

    std::shared_ptr<ParticleSystemDescription> _own;  // null while the description is shared
    SharedDescription _description;
    PooledVector<Particle> _particles;  // its buffer comes back from the pool: effects come and go by the hundred
    bool _playing = false;
    bool _emitting = false;
    bool _finishPending = false;  // the stop action is owed once the last particle dies
    float _delayLeft = 0.f;
    float _cycleTime = 0.f;
    float _rateCarry = 0.f;
    std::uint64_t _rng = 0;
};

}  // namespace platform
