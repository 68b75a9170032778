#pragma once
// Engine internal: loads sprites for Resources::LoadSprite and keeps them.
//
// "Images/foo/bar" is the file <assets>/Images/foo/bar.svg, else bar.png (a path that already
// ends in .svg or .png is taken as it is). World size rule: 10 authored pixels per world unit;
// an SVG's authored size is its root element's width and height (or viewBox), a PNG's is its
// pixel size; the pivot is the centre. An SVG is rasterised once at authored size x
// Screen::artScale() (each side at most 4096 pixels), so it stays sharp on the current screen
// whatever its world size; on the null back end only its size is read.
//
// Cache: one Sprite per path, the same pointer on every load, until ClearSpriteCache or until a
// new back end starts (then the next load makes a sprite with a texture of the new back end).
// A path that is missing or not a safe relative path logs one error (naming it) and gives null
// on every load.
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteLoader {
public:
    static constexpr float kPixelsPerUnit = 10.f;
    static constexpr int kMaxTextureSide = 4096;

    static SpritePtr Load(const std::string& path);
    static void Clear();

    static std::string AssetsDirectory();
    static void SetAssetsDirectory(const std::string& dir);
    // Relative, made of plain names: no empty, "." or ".." part, no backslash, no NUL.
    static bool IsSafeAssetPath(std::string_view path);
};

}  // namespace platform
