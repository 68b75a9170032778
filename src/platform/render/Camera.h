#pragma once
// An orthographic camera. It looks along its transform's +z with its +y as screen up; the game's
// main camera is turned (90, 0, 0) so it looks straight down on the x-z battlefield with +x right
// and +z up the screen. orthographicSize is half the visible height in world units.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.f;
    float nearClipPlane = -1000.f;  // an orthographic view draws what lies behind its plane too
    float farClipPlane = 1000.f;
    Color backgroundColor{0.15f, 0.16f, 0.2f, 1.f};
    int depth = 0;  // with several cameras, the higher draws later

    // The first enabled camera tagged "MainCamera" on an active object of the active scene, in
    // hierarchy order (nullptr if none). Cheap enough to call every frame from every behaviour:
    // the active scene's cameras are listed once and listed again only when a camera is made or
    // freed or the active scene changes; each call reads the listed cameras' enabled flag, tag
    // and activity as they are now, so enabling, disabling or tagging is seen at once. (A camera
    // moved to another place in the hierarchy keeps its place in the list until the next change.)
    static Camera* main();

    float aspect() const;  // screen width / height
    Matrix4 viewMatrix() const;
    // World to normalised device coordinates: x, y in [-1, 1] across the screen, y up.
    Matrix4 projectionMatrix() const;

    // Screen points are in pixels from the bottom-left corner; z is the distance along the view.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;  // [0, 1] across the screen
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
