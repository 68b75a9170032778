/*
 * Draws flickering lightning between this object and a target. Start builds the lines once,
 * SetTarget supplies the far end and starts the countdown to the object's destruction, and Update
 * redraws all lines at intervals. Nothing is drawn until both have run.
 */
#include "battle/ElectricalArc.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"

void ElectricalArc::Start() {
    const platform::MaterialPtr material = platform::Resources::LoadMaterial("Materials/Electrical");
    for (int i = 0; i < _numArc; ++i) {
        platform::GameObject* child = platform::CreateGameObject("ElectricArc_" + std::to_string(i), &transform());
        auto& line = child->AddComponent<platform::LineRenderer>();
        line.startWidth = line.endWidth = LINE_WIDTH;
        line.material = material;
        line.startColor = line.endColor = platform::Color::white();
        // A line of n segments needs n + 1 points; Redraw fills indices 0 to n.
        line.SetPositionCount(_numSegments + 1);
        line.sortingOrder = SORTING_ORDER;
        _lineRenderers.emplace_back(&line);
    }
}

void ElectricalArc::SetTarget(platform::Transform* target) {
    _target = target;
    platform::Destroy(gameObject(), LIFETIME);
}

void ElectricalArc::Update() {
    if (_lineRenderers.empty() || !_target) return;
    // _periodRefresh holds the time of the last redraw, so the shape stays still until more than
    // _delayRefresh has passed.
    if (platform::Time::time() - _periodRefresh <= _delayRefresh) return;
    Redraw();
    _periodRefresh = platform::Time::time();
}

void ElectricalArc::Redraw() {
    const platform::Vector3 from = transform().position();
    const platform::Vector3 span = _target->position() - from;
    for (auto& handle : _lineRenderers) {
        platform::LineRenderer* line = handle.get();
        if (!line) continue;
        for (int i = 0; i <= _numSegments; ++i) {
            platform::Vector3 p = from + span * (float(i) / float(_numSegments));
            // Each point is shifted separately, both ends included, so the lines differ from one
            // another.
            const platform::Vector3 jitter = platform::Random::insideUnitSphere() * _arcRange;
            p.x += jitter.x;
            p.z += jitter.z;
            // Every point lies at height 1, whatever the heights of the two ends.
            p.y = 1.f;
            line->SetPosition(i, p);
        }
    }
}
