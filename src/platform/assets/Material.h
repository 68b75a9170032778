#pragma once
// A material for line and trail renderers: a tint and, optionally, a sprite whose texture is
// stretched along the line. Registered by content code under "Materials/..." (Resources.h).
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

struct Material {
    std::string path;
    SpritePtr texture;  // may be null: plain colour
    Color color = Color::white();
};
using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace platform
