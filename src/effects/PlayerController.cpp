#include "effects/PlayerController.h"

platform::Vector3 PlayerController::FrameTorque(float horizontal, float vertical, float deltaTime) const {
    return {horizontal * Speed * deltaTime, 0.f, vertical * Speed * deltaTime};
}
