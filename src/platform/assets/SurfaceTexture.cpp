/*
 * Turns an SDL surface of whatever pixel format into a texture by converting it to RGBA bytes,
 * packing the rows and handing them to Graphics.
 */
#include "platform/assets/SurfaceTexture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/Graphics.h"

namespace platform {

TexturePtr SurfaceToTexture(SDL_Surface* surface) {
    // Converting makes a separate surface, which is freed below; the caller's is left alone.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied singly because pitch may exceed w * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    rgba->w * 4, pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_UnlockSurface(rgba);
    TexturePtr texture = Graphics::CreateTexture(rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace platform
