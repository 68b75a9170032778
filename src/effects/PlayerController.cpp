/*
 * Reads the two input axes each frame and adds the torque computed from them to the object's rigid
 * body, if it has one.
 */
#include "effects/PlayerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

void PlayerController::Update() {
    if (auto* body = gameObject()->GetComponent<platform::Rigidbody>())
        body->AddTorque(FrameTorque(platform::Input::GetAxis("Horizontal"), platform::Input::GetAxis("Vertical"),
                                    platform::Time::deltaTime()));
}

platform::Vector3 PlayerController::FrameTorque(float horizontal, float vertical, float deltaTime) const {
    // With Speed 100, a horizontal axis of 1 and a frame of 0.02 s, the x torque is 2.
    return {horizontal * Speed * deltaTime, 0.f, vertical * Speed * deltaTime};
}
