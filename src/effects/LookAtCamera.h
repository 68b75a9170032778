#pragma once
// A billboard: each frame the object turns to face the same way as the main camera (its forward
// along the camera's forward, its up along the camera's up), wherever it stands. Without a main
// camera it keeps its rotation.
#include "platform/core/Component.h"

class LookAtCamera : public platform::Behaviour {
public:
    void Update() override;
};
