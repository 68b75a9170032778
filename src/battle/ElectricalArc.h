#pragma once
// A lightning arc from where a chain started to the monster it reached: two lines that jitter
// independently and are redrawn about twenty times a second, gone 0.3 s after SetTarget. The arc
// stays where it was made while its far end follows the target; once the target is gone it stops
// redrawing.
#include <cstdint>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {
class LineRenderer;
}

class ElectricalArc : public platform::Behaviour {
public:
    static constexpr float LIFETIME = 0.3f;
    static constexpr float LINE_WIDTH = 8.f;
    static constexpr int SORTING_ORDER = 6000;

    void Start() override;
    void Update() override;
    void SetTarget(platform::Transform* target);
    const platform::PooledVector<platform::Handle<platform::LineRenderer>>& lines() const { return _lineRenderers; }

private:
    void Redraw();

    platform::PooledVector<platform::Handle<platform::LineRenderer>> _lineRenderers;  // arcs come with every electric hit
    std::int32_t _numArc = 2;
    std::int32_t _numSegments = 4;
    float _arcRange = 4.f;
    platform::Handle<platform::Transform> _target;
    float _delayRefresh = 0.05f;
    float _periodRefresh = 0.f;
};
