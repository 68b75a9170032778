/*
 * Keeps a list of timed positions and turns it into a strip on each build. Awake and Update append
 * at the back and DropOld erases from the front, so _points stays ordered by age, and both the
 * erasing and the backward walk in BuildGeometry depend on that. The other vectors are working
 * space, refilled per build and kept to reuse their memory.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _points[index].position : Vector3(0.f);
}

void TrailRenderer::Awake() {
    if (emitting) _points.push_back({transform().position(), Time::time()});
}

void TrailRenderer::DropOld(float now) {
    const auto firstKept =
        std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.born <= time; });
    _points.erase(_points.begin(), firstKept);
}

void TrailRenderer::Update() {
    const float now = Time::time();
    DropOld(now);
    if (!emitting) return;
    const Vector3 here = transform().position();
    // The test for an empty list must come first, as back() needs an element.
    if (_points.empty() || glm::length(here - _points.back().position) >= minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::BuildGeometry(MeshBuilder& out) {
    // Also keeps the division by `time` below away from zero.
    if (time <= 0.f) return;
    const float now = Time::time();
    _world.clear();
    _u.clear();
    // Newest first: the head is the object itself while it emits.
    if (emitting) {
        _world.push_back(transform().position());
        _u.push_back(0.f);
    }
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        // Walking from newest to oldest, the first expired point means the rest are expired too.
        if (now - it->born > time) break;
        // A point just sampled coincides with the head; keeping both would give a segment without
        // length.
        if (!_world.empty() && glm::length(_world.back() - it->position) < 1e-5f) continue;
        _world.push_back(it->position);
        // With a `time` of 0.5, a point 0.2 seconds old gets 0.4, which serves as its texture
        // coordinate and as its place between start and end width and colour.
        _u.push_back(std::clamp((now - it->born) / time, 0.f, 1.f));
    }
    const std::size_t n = _world.size();
    if (n < 2) return;
    const Color tint = material ? material->color : Color::white();
    _widths.resize(n);
    _colors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float age = _u[i];
        _widths[i] = math::LerpUnclamped(startWidth, endWidth, age);
        const Color c = Color::Lerp(startColor, endColor, age);
        _colors[i] = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    const bool textured = material && material->texture;
    out.Begin(textured ? material->texture->texture : nullptr, textured, BlendMode::Alpha, this);
    if (textured) out.SetUVRegion(material->texture->uvMin, material->texture->uvMax);
    out.AddStrip(_world, _widths, _colors, _u);
    out.End();
}

}  // namespace platform
