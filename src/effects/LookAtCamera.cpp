/*
 * Copies the main camera's orientation by looking at a point one forward step ahead of the object,
 * not at the camera itself.
 */
#include "effects/LookAtCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void LookAtCamera::Update() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Transform& view = camera->transform();
    transform().LookAt(transform().position() + view.forward(), view.up());
}
