#pragma once
// A small fly-to-target: PlayAction moves this object onto target (0.5 s, the default ease), then
// calls onHitTarget and destroys this object. With isTargetWorldPosition the target is a world
// object and the goal its screen point (this object being a screen-space element).
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class ActionMoveController : public platform::Behaviour {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    std::function<void()> onHitTarget;
    platform::Handle<platform::Transform> target;

    void PlayAction(bool isTargetWorldPosition);
};
