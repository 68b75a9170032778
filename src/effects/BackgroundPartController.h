#pragma once
// One part of the scrolling landscape. Parts made by the manager know it and leave its chain
// when destroyed; parts placed in the scene have no manager and say so when destroyed.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BackgroundManager;

class BackgroundPartController : public platform::Behaviour {
public:
    // Moves the part toward +z by frame time x speed x 4, in world space.
    void Move(float speed);
    void SetData(BackgroundManager& backgroundManager);
    void OnDestroy() override;

private:
    platform::Handle<BackgroundManager> _backgroundManager;
};
