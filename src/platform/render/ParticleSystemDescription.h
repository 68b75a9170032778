#pragma once
// The authored description of a particle effect (what an effect template sets up). Times are in
// seconds of game time, distances in world units, angles in degrees. A ParticleSystem reads it
// when it plays, and reads the emission rate and the curves every frame.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"

namespace platform {

// A value picked uniformly in [min, max] for each particle (min == max: a constant).
struct MinMax {
    float min = 0.f, max = 0.f;
    constexpr MinMax() = default;
    constexpr MinMax(float value) : min(value), max(value) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// A colour picked between two colours for each particle.
struct ColorRange {
    Color a = Color::white(), b = Color::white();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color c) : a(c), b(c) {}
    constexpr ColorRange(Color lo, Color hi) : a(lo), b(hi) {}
};

// A few values keyed over a particle's life (0 at birth, 1 at death), lerped between keys and
// held beyond the first and last. No keys: the identity (1, or white).
template <class T>
struct Keyframes {
    std::vector<std::pair<float, T>> keys;  // ascending times

    T Evaluate(float t, const T& identity) const {
        if (keys.empty()) return identity;
        if (t <= keys.front().first) return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].first) {
                const auto& [t0, v0] = keys[i - 1];
                const auto& [t1, v1] = keys[i];
                const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.f;
                return Mix(v0, v1, f);
            }
        }
        return keys.back().second;
    }

private:
    static float Mix(float a, float b, float f) { return a + (b - a) * f; }
    static Color Mix(const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); }
};

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 1;
};

enum class ParticleShape {
    Point,   // from the origin, in every direction
    Sphere,  // from inside a sphere of `radius`, outward
    Circle,  // from inside a disc of `radius` in the local x-y plane, outward in that plane
    Cone,    // from a disc of `radius` in the local x-y plane, along local +z, spreading up to `angle`
};

enum class ParticleSimulationSpace {
    Local,  // particles move with the effect's object
    World,  // particles stay where they were emitted
};

enum class ParticleStopAction {
    None,
    Disable,  // the object is deactivated once the effect has finished
    Destroy,  // the object is destroyed once the effect has finished (one-shot effects)
};

struct ParticleSystemDescription {
    float duration = 1.f;  // one emission cycle
    bool looping = false;
    float startDelay = 0.f;
    MinMax startLifetime{1.f};
    MinMax startSpeed{5.f};
    MinMax startSize{1.f};
    MinMax startRotation{0.f};  // about the view axis
    ColorRange startColor{Color::white()};
    Vector3 gravity{0.f};  // world acceleration, units per second squared

    float rateOverTime = 10.f;  // particles per second through the cycle
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.f;
    float angle = 25.f;

    Keyframes<float> sizeOverLifetime;  // multiplies the start size
    Keyframes<Color> colorOverLifetime;  // multiplies the start colour

    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    SpritePtr sprite;  // null: a soft round dot
    BlendMode blend = BlendMode::Alpha;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
};

}  // namespace platform
