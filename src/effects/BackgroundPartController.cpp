/*
 * Moves one landscape part when told to, and on destruction takes it out of the chain of the
 * manager that SetData stored.
 */
#include "effects/BackgroundPartController.h"

#include "effects/BackgroundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void BackgroundPartController::Move(float speed) {
    // World space keeps the direction at +z even for a rotated part. At speed 2 and a frame of
    // 0.02 s the step is 0.16.
    transform().Translate(platform::Vector3(0, 0, 1) * platform::Time::deltaTime() * speed * 4.f,
                          platform::Space::World);
}

void BackgroundPartController::SetData(BackgroundManager& backgroundManager) { _backgroundManager = &backgroundManager; }

void BackgroundPartController::OnDestroy() {
    if (BackgroundManager* manager = _backgroundManager.get())
        manager->RemoveBackgroundPartController(*this);
    else
        platform::Debug::LogWarning("BackgroundManager is null in OnDestroy.");
}
