#pragma once
// Internal to the assets module: SDL surfaces (rasterised SVGs, rendered text) to textures.
#include "platform/render/Texture.h"

struct SDL_Surface;

namespace platform {

// The surface's pixels as a texture of the current back end (null on the null back end).
// The surface stays the caller's.
TexturePtr SurfaceToTexture(SDL_Surface* surface);

}  // namespace platform
