#pragma once
// A body rolled by the player: each frame it should apply to its own rigid body the torque
// (horizontal axis x Speed x frame time, 0, vertical axis x Speed x frame time), the axes being
// the input axes "Horizontal" and "Vertical".
//
// NOT ACTIVE YET: the engine has no named input axes (Input.h offers keys and the pointer only)
// and Rigidbody has no angular motion to take a torque. Until both exist this behaviour has no
// Update and leaves its body alone; FrameTorque is the part that does not depend on them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PlayerController : public platform::Behaviour {
public:
    float Speed = 0.f;

    // The torque of one frame for the given axis values (each in [-1, 1]).
    platform::Vector3 FrameTorque(float horizontal, float vertical, float deltaTime) const;
};
