/*
 * Maps points between world, viewport and screen pixels for an orthographic view, and finds the
 * scene's main camera. World points go through viewMatrix, are divided by the visible half extents
 * and then scaled by the Screen size; the reverse calls undo this in turn. Camera::main reads a
 * list shared by all cameras, which constructors and destructors mark out of date by raising a
 * counter.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"

namespace platform {

void Screen::SetSize(int width, int height) {
    // Kept at 1 or more because aspect() and ScreenToWorldPoint divide by these sizes.
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}

namespace {

struct CameraList {
    std::vector<Camera*> cameras;  // the active scene's, in hierarchy order
    const Scene* scene = nullptr;
    std::uint64_t listedAt = 0;    // `changes` when listed
    std::uint64_t changes = 1;     // rises when a camera is made or freed
};

CameraList& Cameras() {
    static CameraList list;
    return list;
}

}  // namespace

Camera::Camera() { ++Cameras().changes; }

Camera::~Camera() { ++Cameras().changes; }

Camera* Camera::main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    CameraList& list = Cameras();
    // listedAt starts at 0 and changes at 1, so the first call lists. A destroyed camera raises
    // the count too, so its pointer is dropped before the loop below can read it.
    if (list.scene != scene || list.listedAt != list.changes) {
        list.cameras = scene->ComponentsOfType<Camera>();
        list.scene = scene;
        list.listedAt = list.changes;
    }
    for (Camera* c : list.cameras) {
        GameObject* go = c->gameObject();
        if (c->enabled && go && go->activeInHierarchy() && !go->isDestroying() && go->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Matrix4 Camera::viewMatrix() const {
    // Camera space: x right, y up, z forward (along the view).
    return glm::inverse(glm::translate(Matrix4(1.f), transform().position()) * glm::mat4_cast(transform().rotation()));
}

Matrix4 Camera::projectionMatrix() const {
    const float h = orthographicSize, w = orthographicSize * aspect();
    Matrix4 p(1.f);
    p[0][0] = 1.f / w;
    p[1][1] = 1.f / h;
    // Maps view depth near..far to -1..1: with -1000 and 1000, a point 500 ahead lands at 0.5.
    p[2][2] = 2.f / (farClipPlane - nearClipPlane);
    p[3][2] = -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane);
    return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 v = Vector3(viewMatrix() * Vector4(world, 1.f));
    const float h = orthographicSize, w = orthographicSize * aspect();
    // With orthographicSize 5 on a 200 by 100 screen, w is 10, so v.x = 5 gives 0.75; z stays in
    // world units.
    return {(v.x / w + 1.f) * 0.5f, (v.y / h + 1.f) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float h = orthographicSize, w = orthographicSize * aspect();
    const Vector3 local((viewport.x * 2.f - 1.f) * w, (viewport.y * 2.f - 1.f) * h, viewport.z);
    // Must stay the inverse of viewMatrix, which also uses position and rotation but no scale.
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

void Camera::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["orthographicSize"] = orthographicSize;
}

}  // namespace platform
