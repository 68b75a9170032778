#pragma once
// A fading ribbon along the path the object took over the last `time` seconds of game time.
// The object's position is sampled in Update (whenever it has moved minVertexDistance since the
// last sample) and points older than `time` are dropped; the ribbon always reaches the object's
// current position. Width and colour go from start (at the object) to end (the oldest point).
// While emitting is false no new points are added and the trail fades out where it is.
#include <vector>

#include "platform/assets/Material.h"
#include "platform/core/BlockPool.h"
#include "platform/render/RendererComponent.h"

namespace platform {

class TrailRenderer : public RendererComponent {
public:
    float time = 0.5f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    Color startColor = Color::white();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    MaterialPtr material;  // null: plain colour

    // Forgets the path so far (the object was moved without leaving a trail).
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;  // oldest first

    void Awake() override;
    void Update() override;
    void BuildGeometry(MeshBuilder& out) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    void DropOld(float now);
    // From the engine's pool: trails come and go with the shots.
    PooledVector<Point> _points;  // oldest first
    PooledVector<Vector3> _world;
    PooledVector<float> _widths, _u;
    PooledVector<Color> _colors;
};

}  // namespace platform
