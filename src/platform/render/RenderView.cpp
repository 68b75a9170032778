#include "platform/render/RenderView.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {

RenderView RenderView::FromCamera(const Camera& camera) {
    return RenderView(camera.viewMatrix(), camera.projectionMatrix(), static_cast<float>(Screen::width()),
                      static_cast<float>(Screen::height()));
}

RenderView::RenderView(const Matrix4& view, const Matrix4& projection, float screenWidth, float screenHeight)
    : _view(view), _viewProjection(projection * view), _width(screenWidth), _height(screenHeight) {
    // The rows of the view's rotation are the camera's axes in world space.
    const glm::mat3 r(view);
    // glm indexes [column][row], so a fixed second index walks along one row.
    _right = glm::normalize(Vector3(r[0][0], r[1][0], r[2][0]));
    _up = glm::normalize(Vector3(r[0][1], r[1][1], r[2][1]));
    _forward = glm::normalize(Vector3(r[0][2], r[1][2], r[2][2]));
}

Vector3 RenderView::ToScreen(const Vector3& world) const {
    // A clip w of 0 is replaced by 1 to avoid dividing by zero. On a 540 x 960 screen, clip (0, 0)
    // with w 1 gives pixel (270, 480).
    const Vector4 clip = _viewProjection * Vector4(world, 1.f);
    const float w = clip.w != 0.f ? clip.w : 1.f;
    return {(clip.x / w + 1.f) * 0.5f * _width, (1.f - clip.y / w) * 0.5f * _height, Depth(world)};
}

float RenderView::Depth(const Vector3& world) const { return (_view * Vector4(world, 1.f)).z; }

Vector2 RenderView::ToScreenPoint(const Vector3& world) const {
    // The rows of the product that x, y and w need, summed in the order of the full product, so
    // that a point lands on exactly the pixel ToScreen gives.
    const Matrix4& m = _viewProjection;
    const float x = (m[0][0] * world.x + m[1][0] * world.y) + (m[2][0] * world.z + m[3][0]);
    const float y = (m[0][1] * world.x + m[1][1] * world.y) + (m[2][1] * world.z + m[3][1]);
    float w = (m[0][3] * world.x + m[1][3] * world.y) + (m[2][3] * world.z + m[3][3]);
    if (w == 0.f) w = 1.f;
    return {(x / w + 1.f) * 0.5f * _width, (1.f - y / w) * 0.5f * _height};
}

}  // namespace platform
