#pragma once
// A sprite: a texture (or a region of one), its size in world units and its pivot.
// World size = pixel size / pixelsPerUnit, where pixel size is the art's authored size (the SVG's
// width and height), whatever resolution it was rasterised at.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

struct Sprite {
    std::string path;          // "Images/..." as loaded
    TexturePtr texture;        // may be null on the null back end
    Vector2 authoredSize{0};   // pixels at 1x, as authored
    float pixelsPerUnit = 10;  // authored pixels per world unit
    Vector2 pivot{0.5f, 0.5f}; // 0..1 from the bottom-left
    Vector4 border{0};         // nine-slice borders in authored pixels: left, bottom, right, top
    // The sprite's region of its texture (small sprites share atlas pages, SpriteAtlas.h), in
    // texture coordinates, v down. Renderers map their 0..1 coordinates through MapUV.
    Vector2 uvMin{0.f, 0.f};
    Vector2 uvMax{1.f, 1.f};

    Vector2 worldSize() const { return authoredSize / pixelsPerUnit; }
    Vector2 MapUV(const Vector2& uv) const { return uvMin + (uvMax - uvMin) * uv; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
