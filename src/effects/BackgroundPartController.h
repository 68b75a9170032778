#pragma once
// One part of the scrolling landscape. Parts know their manager (the parts it makes, and the
// scene's parts under it, which it takes at its Awake) and leave its chain when destroyed; a part
// that never had a manager says so when destroyed.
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
