#pragma once
// What a renderer needs of the camera for one frame: world to screen pixels (top-left origin,
// y down, as Graphics draws), the distance along the view, and the camera's axes in the world
// (billboards and line widths lie in the camera's view plane).
#include "platform/core/Math.h"

namespace platform {

class Camera;

class RenderView {
public:
    static RenderView FromCamera(const Camera& camera);
    // From explicit matrices (tests, off-camera views); viewProjection maps to NDC [-1, 1], y up.
    RenderView(const Matrix4& view, const Matrix4& projection, float screenWidth, float screenHeight);

    // x, y in pixels from the top-left corner; z is the distance along the view.
    Vector3 ToScreen(const Vector3& world) const;
    float Depth(const Vector3& world) const;
    // ToScreen's x and y alone, without the depth: what a mesh's vertices need, a few thousand
    // times a frame.
    Vector2 ToScreenPoint(const Vector3& world) const;

    Vector3 right() const { return _right; }      // screen right, in the world
    Vector3 up() const { return _up; }            // screen up, in the world
    Vector3 forward() const { return _forward; }  // into the screen, in the world
    float screenWidth() const { return _width; }
    float screenHeight() const { return _height; }

private:
    Matrix4 _view;
    Matrix4 _viewProjection;
    Vector3 _right, _up, _forward;
    float _width, _height;
};

}  // namespace platform
