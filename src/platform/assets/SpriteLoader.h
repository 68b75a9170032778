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
//
// Start-up: with the window back end, Load returns the sprite (its size known) at once and
// rasterises the SVG on a worker thread; its texture is attached on the main thread at the start
// of a later frame (Renderer's frame-start hook), so the first frames show while art is being
// made. Preload (a background scene load's preparation) and every load on the other back ends
// finish the texture before they return, so a headless frame is always complete.
//
// Disk cache (SpriteCache.h): rasterisations are kept under CacheDirectory/sprites, keyed by the
// SVG's content and the pixel size. The folder is the one given to SetCacheDirectory; unset, a
// window run uses SpriteCache::DefaultDirectory() ($XDG_CACHE_HOME/cartguard, else
// ~/.cache/cartguard) and other runs keep nothing on disk.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteLoader {
public:
    static constexpr float kPixelsPerUnit = 10.f;
    static constexpr int kMaxTextureSide = 4096;

    static SpritePtr Load(std::string_view path);
    // Loaded and rasterised (waits for a background rasterisation of it).
    static SpritePtr Preload(const std::string& path);
    // Waits for every background rasterisation and attaches the textures.
    static void FinishPending();
    static int pendingCount();
    static void Clear();
    // A folder for the disk cache ("" keeps nothing), or nullopt for the default rule above.
    static void SetCacheDirectory(std::optional<std::string> dir);

    static std::string AssetsDirectory();
    static void SetAssetsDirectory(const std::string& dir);
    // Relative, made of plain names: no empty, "." or ".." part, no backslash, no NUL.
    static bool IsSafeAssetPath(std::string_view path);

private:
    static SpritePtr Load(std::string_view path, bool background);
};

}  // namespace platform
