#pragma once
// A body rolled by the player: each frame it applies to its own rigid body the torque
// (horizontal axis x Speed x frame time, 0, vertical axis x Speed x frame time), the axes being
// the keyboard's "Horizontal" and "Vertical". The body only spins: nothing on the battlefield
// gives it contact or friction to roll along.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PlayerController : public platform::Behaviour {
public:
    float Speed = 0.f;

    void Update() override;
    // The torque of one frame for the given axis values (each in [-1, 1]).
    platform::Vector3 FrameTorque(float horizontal, float vertical, float deltaTime) const;
};
