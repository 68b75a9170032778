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

    Vector2 worldSize() const { return authoredSize / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
