#pragma once
// Small sprites share atlas pages. A crowd of monsters draws its shadows, figures and health bars
// interleaved (each monster in its own drawing order, its bar just over its own figure), so only
// art on one texture lets such a crowd go out in a few draw calls instead of one per item.
//
// A page is kPageSize pixels square; sprites of at most kMaxSide pixels a side are packed on it
// in shelves, in the order they are placed (the same order in every seeded run), each framed by
// kPadding pixels that repeat its own edge pixels, so filtering at its edge never reads a
// neighbour. Larger art (backgrounds, lanes) keeps a texture of its own. Pages belong to the
// back end that made them: after a new back end starts, placing starts on new pages.
// Main thread only.
#include <cstdint>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxSide = 256;
    static constexpr int kPadding = 2;
    // Off: every sprite loaded from now on gets a texture of its own (tests of how distinct
    // textures batch).
    static inline bool enabled = true;

    // Puts the w x h RGBA pixels (rows top to bottom) on a page and points the sprite's texture
    // and uv region at them. False (nothing changed) when the art is too large or no page can be
    // made; the caller then gives the sprite a texture of its own.
    static bool Place(Sprite& sprite, int width, int height, const std::uint8_t* rgba);
    // Pages of the current back end.
    static int pageCount();
    // Forgets every page (tests).
    static void Reset();
};

}  // namespace platform
