/*
 * Runs a particle effect on the CPU and draws it as camera-facing quads. Play resets the clock and
 * seeds the generator; Update then ages and moves the living particles, emits for the part of the
 * frame past the start delay, and runs the stop action once emission has ended and the last
 * particle is gone. BuildGeometry reads the same particle list to write one draw item. World-space
 * particles have the object's placement baked in at spawn, while local ones get it when drawn, so
 * the two modes apply scale at different points.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

namespace {

// A white dot whose alpha falls off smoothly from the centre: the default particle.
TexturePtr SoftDot() {
    static TexturePtr texture;
    static int generation = -1;
    // The generation is stored before the texture is made, so a null result from the null back end
    // is cached too, until another back end starts.
    if (generation == Graphics::generation()) return texture;
    generation = Graphics::generation();
    constexpr int kSize = 64;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres mapped to -1..1: x = 0 gives about -0.984 and x = 63 about
            // 0.984, which keeps the dot symmetric.
            const float dx = (x + 0.5f) / kSize * 2.f - 1.f, dy = (y + 0.5f) / kSize * 2.f - 1.f;
            const float r = std::min(1.f, std::sqrt(dx * dx + dy * dy));
            const float a = (1.f - r) * (1.f - r) * (1.f + 2.f * r);  // smoothstep from the rim
            std::uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.f));
        }
    texture = Graphics::CreateTexture(kSize, kSize, rgba.data());
    return texture;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

float ParticleSystem::Uniform() {
    // splitmix64: small, fast, and the same on every machine.
    std::uint64_t z = (_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::UniformScale() const {
    const Vector3 s = transform().lossyScale();
    // One factor stands in for a possibly uneven scale: (1, 1, -4) gives 2.
    return (std::abs(s.x) + std::abs(s.y) + std::abs(s.z)) / 3.f;
}

ParticleSystemDescription& ParticleSystem::EditDescription() {
    // Copy on first write: the description held so far is cloned, so edits do not reach others
    // sharing it. Later calls return the same clone.
    if (!_own) {
        _own = std::make_shared<ParticleSystemDescription>(*_description);
        _description = _own;
    }
    return *_own;
}

void ParticleSystem::Awake() {
    if (description().playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_playing) return;
    // One draw from Random seeds this system; Uniform then advances _rng alone.
    _rng = static_cast<std::uint64_t>(Random::Range(0, INT_MAX)) * 0x2545F4914F6CDD1Dull + 1;
    // Reserving up to the cap avoids reallocation while emitting. The clamp stops a negative
    // maximum from turning into a huge unsigned size.
    if (_particles.capacity() < static_cast<std::size_t>(std::max(description().maxParticles, 0)))
        _particles.reserve(description().maxParticles);
    _playing = true;
    _emitting = true;
    _finishPending = true;
    _delayLeft = description().startDelay;
    _cycleTime = 0.f;
    _rateCarry = 0.f;
}

// Living particles stay and Update goes on moving them. _finishPending is untouched, so the stop
// action still runs when the last one dies.
void ParticleSystem::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    // At the cap a spawn is dropped, not queued for later.
    if (static_cast<int>(_particles.size()) >= description().maxParticles) return;
    const ParticleSystemDescription& d = description();
    Vector3 position(0.f), direction(0.f, 0.f, 1.f);
    const float phi = Uniform() * 2.f * math::kPi;
    switch (d.shape) {
        case ParticleShape::Point:
        case ParticleShape::Sphere: {
            // A uniform cosine spreads directions evenly over the sphere; a uniform angle would
            // crowd the poles.
            const float cosTheta = Uniform() * 2.f - 1.f;
            const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
            direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            if (d.shape == ParticleShape::Sphere) position = direction * (d.radius * std::cbrt(Uniform()));
            break;
        }
        case ParticleShape::Circle: {
            direction = {std::cos(phi), std::sin(phi), 0.f};
            // The square root does the same for area: a draw of 0.25 lands at half the radius.
            position = direction * (d.radius * std::sqrt(Uniform()));
            break;
        }
        case ParticleShape::Cone: {
            // Particles from the rim leave at the full angle, those from the centre straight on.
            const float r = std::sqrt(Uniform());
            const float tilt = d.angle * math::Deg2Rad * r;
            position = Vector3(std::cos(phi), std::sin(phi), 0.f) * (d.radius * r);
            direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
            break;
        }
    }
    Particle p;
    p.velocity = direction * Pick(d.startSpeed);
    p.position = position;
    p.size = Pick(d.startSize);
    p.rotation = Pick(d.startRotation);
    p.color = Color::Lerp(d.startColor.a, d.startColor.b, Uniform());
    // The floor keeps age / lifetime finite in BuildGeometry.
    p.lifetime = std::max(Pick(d.startLifetime), 1e-4f);
    p.age = 0.f;
    if (d.simulationSpace == ParticleSimulationSpace::World) {
        // Bake the object's placement in: the particle no longer follows it.
        const float s = UniformScale();
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().TransformDirection(p.velocity) * s;
        p.size *= s;
    }
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (_particles.empty()) return;
    Vector3 gravity = description().gravity;
    if (description().simulationSpace == ParticleSimulationSpace::Local && gravity != Vector3(0.f)) {
        // Gravity is given in world terms, but local positions are scaled again when drawn. At
        // scale 2, a pull of 10 becomes 5 here. A zero scale divides by 1 instead.
        const float s = UniformScale();
        gravity = transform().InverseTransformDirection(gravity) / (s > 0.f ? s : 1.f);
    }
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so i stays put to check it in turn. Removal is
            // cheap but changes the drawing order.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    for (const ParticleBurst& b : description().bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    _rateCarry += std::max(description().rateOverTime, 0.f) * (to - from);
    // The fraction carries over: at rate 10, slices of 0.25 s emit 2, then 3.
    const int n = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Moving comes before emitting, so new particles are drawn at their spawn point with age 0
    // first.
    Simulate(dt);
    if (_emitting) {
        float left = dt;
        if (_delayLeft > 0.f) {
            const float wait = std::min(_delayLeft, left);
            _delayLeft -= wait;
            left -= wait;
        }
        // The minimum guarantees that a looping pass uses up time; with a zero duration the loop
        // below would not end.
        const float duration = std::max(description().duration, 1e-3f);
        // The frame's time is cut at the cycle's end, so a looping effect's bursts fire in every
        // cycle however long the frame.
        while (_emitting && left > 0.f) {
            // With duration 1, _cycleTime 0.9 and 0.3 left, a looping effect emits over 0.9 to 1,
            // then over 0 to 0.2.
            const float room = duration - _cycleTime;
            if (left < room) {
                EmitOver(_cycleTime, _cycleTime + left);
                _cycleTime += left;
                break;
            }
            EmitOver(_cycleTime, duration);
            left -= std::max(room, 0.f);
            if (description().looping) {
                _cycleTime = 0.f;
            } else {
                _cycleTime = duration;
                _emitting = false;  // isPlaying stays true until the last particle dies
            }
        }
    }
    if (!_emitting && _particles.empty()) {
        _playing = false;
        if (_finishPending) Finish();
    }
}

void ParticleSystem::Finish() {
    // Cleared before acting, so the action runs once per Play. A system fed only through Emit
    // never sets the flag and triggers no action.
    _finishPending = false;
    switch (description().stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleStopAction::Destroy: platform::Destroy(gameObject()); break;
    }
}

void ParticleSystem::BuildGeometry(MeshBuilder& out) {
    if (_particles.empty()) return;
    const ParticleSystemDescription& d = description();
    const bool local = d.simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4& m = transform().localToWorldMatrix();
    const float scale = local ? UniformScale() : 1.f;
    const Vector3 right = out.view().right(), up = out.view().up();
    const TexturePtr texture = d.sprite ? d.sprite->texture : SoftDot();
    // Corners start at the bottom left while texture rows run top to bottom, hence v = 1 for the
    // first two.
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    out.Begin(texture, true, d.blend, this);
    if (d.sprite) out.SetUVRegion(d.sprite->uvMin, d.sprite->uvMax);
    for (const Particle& p : _particles) {
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * scale * d.sizeOverLifetime.Evaluate(life, 1.f);
        // Invisible particles add no vertices; if that leaves the item empty, End drops it.
        if (half <= 0.f) continue;
        const Color color = Multiply(p.color, d.colorOverLifetime.Evaluate(life, Color::white()));
        if (color.a <= 0.f) continue;
        const Vector3 centre = local ? Vector3(m * Vector4(p.position, 1.f)) : p.position;
        Vector3 r = right * half, u = up * half;
        if (p.rotation != 0.f) {
            const float c = std::cos(p.rotation * math::Deg2Rad), s = std::sin(p.rotation * math::Deg2Rad);
            // r is overwritten before u is computed, so the old value is kept. At 90 degrees r
            // becomes up and u becomes minus right, a counter-clockwise turn.
            const Vector3 r0 = r;
            r = r0 * c + u * s;
            u = u * c - r0 * s;
        }
        const Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        out.AddQuad(corners, color, uvs);
    }
    out.End();
}

void ParticleSystem::Describe(nlohmann::json& out) const {
    RendererComponent::Describe(out);
    out["isPlaying"] = _playing;
    out["particleCount"] = particleCount();
}

}  // namespace platform
