/*
 * Turns a sprite into one textured quad. WorldCorners lays out the rectangle around the pivot and
 * transforms it, and BuildGeometry pairs those corners with texture coordinates in the same order,
 * so the two orders must change together.
 */
#include "platform/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

bool SpriteRenderer::WorldCorners(Vector3 (&corners)[4]) const {
    if (!sprite) return false;
    const Vector2 size = sprite->worldSize();
    // A sprite of 10 x 5 units with pivot (0.5, 0.5) spans -5..5 and -2.5..2.5, which puts the
    // pivot at the local origin.
    const float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const Matrix4& m = transform().localToWorldMatrix();
    corners[0] = Vector3(m * Vector4(x0, y0, 0, 1));
    corners[1] = Vector3(m * Vector4(x1, y0, 0, 1));
    corners[2] = Vector3(m * Vector4(x1, y1, 0, 1));
    corners[3] = Vector3(m * Vector4(x0, y1, 0, 1));
    return true;
}

void SpriteRenderer::BuildGeometry(MeshBuilder& out) {
    Vector3 corners[4];
    if (!WorldCorners(corners) || color.a <= 0.f) return;
    // Texture rows run top to bottom: the art's top edge (local +y) has v = 0.
    const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
    const float vTop = flipY ? 1.f : 0.f, vBottom = 1.f - vTop;
    const Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    out.Begin(sprite->texture, true, BlendMode::Alpha, this);
    // The uvs above run 0..1 over the sprite alone, so its region of a shared page is passed
    // separately.
    out.SetUVRegion(sprite->uvMin, sprite->uvMax);
    out.AddQuad(corners, color, uvs);
    out.End();
}

void SpriteRenderer::Describe(nlohmann::json& out) const {
    RendererComponent::Describe(out);
    out["sprite"] = sprite ? sprite->path : "";
    out["color"] = {color.r, color.g, color.b, color.a};
    if (flipX) out["flipX"] = true;
    if (flipY) out["flipY"] = true;
}

}  // namespace platform
