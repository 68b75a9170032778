/*
 * Turns a list of points into one ribbon item. BuildGeometry brings the points to world space,
 * measures the distance along them, derives width and colour from it at each point, and hands the
 * parallel arrays to MeshBuilder::AddStrip. The setters touch only the stored points, so a change
 * shows at the next build.
 */
#include "platform/render/LineRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) { _positions.resize(count > 0 ? count : 0, Vector3(0.f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[index] : Vector3(0.f);
}

// Averages the stored points first and, when they are local, transforms the result once; a line
// without points sorts by its object's position.
Vector3 LineRenderer::sortingPosition() const {
    if (_positions.empty()) return transform().position();
    Vector3 sum(0.f);
    for (const Vector3& p : _positions) sum += p;
    const Vector3 centre = sum / static_cast<float>(_positions.size());
    return useWorldSpace ? centre : transform().TransformPoint(centre);
}

void LineRenderer::BuildGeometry(MeshBuilder& out) {
    const std::size_t n = _positions.size();
    if (n < 2) return;
    _world.resize(n);
    const Matrix4& m = transform().localToWorldMatrix();
    for (std::size_t i = 0; i < n; ++i)
        _world[i] = useWorldSpace ? _positions[i] : Vector3(m * Vector4(_positions[i], 1.f));
    _u.resize(n);
    float total = 0.f;
    _u[0] = 0.f;
    // Running distance, turned into a 0..1 fraction below: points at 0, 1 and 4 along a straight
    // line store 0, 1, 4 and end as 0, 0.25, 1.
    for (std::size_t i = 1; i < n; ++i) _u[i] = total += glm::length(_world[i] - _world[i - 1]);
    const Color tint = material ? material->color : Color::white();
    _widths.resize(n);
    _colors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Points that all coincide still spread the widths evenly.
        const float t = total > 0.f ? _u[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        _u[i] = t;
        _widths[i] = math::LerpUnclamped(startWidth, endWidth, t);
        const Color c = Color::Lerp(startColor, endColor, t);
        _colors[i] = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    const bool textured = material && material->texture;
    // The flag follows the material's texture entry, not the handle inside it: an entry with a
    // null handle stays marked textured and is left undrawn instead of turning into plain colour.
    out.Begin(textured ? material->texture->texture : nullptr, textured, BlendMode::Alpha, this);
    if (textured) out.SetUVRegion(material->texture->uvMin, material->texture->uvMax);
    out.AddStrip(_world, _widths, _colors, _u);
    out.End();
}

void LineRenderer::Describe(nlohmann::json& out) const {
    RendererComponent::Describe(out);
    out["positionCount"] = positionCount();
    out["material"] = material ? material->path : "";
}

}  // namespace platform
