#pragma once
// A polyline drawn as a ribbon: at each point it is as wide as the width lerped from startWidth
// to endWidth by the distance travelled along the line, measured across the line in the camera's
// view plane (so it keeps its width however the line is turned). Colours lerp the same way; the
// material's texture, if any, is stretched once along the whole line (u from 0 to 1, v across).
// Points are in world space, or in the object's local space when useWorldSpace is false.
#include <vector>

#include "platform/assets/Material.h"
#include "platform/core/BlockPool.h"
#include "platform/render/RendererComponent.h"

namespace platform {

class LineRenderer : public RendererComponent {
public:
    bool useWorldSpace = true;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    MaterialPtr material;  // null: plain colour

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Resizing keeps the points already set; new points are at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);  // an index out of range is ignored
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { _positions.assign(positions.begin(), positions.end()); }
    const PooledVector<Vector3>& positions() const { return _positions; }

    Vector3 sortingPosition() const override;
    void BuildGeometry(MeshBuilder& out) override;
    void Describe(nlohmann::json& out) const override;

private:
    PooledVector<Vector3> _positions;
    // Scratch kept between frames, from the engine's pool: lines come and go with the arcs.
    PooledVector<Vector3> _world;
    PooledVector<float> _widths, _u;
    PooledVector<Color> _colors;
};

}  // namespace platform
