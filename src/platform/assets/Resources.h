#pragma once
// Assets by path, as content code and game code name them:
//   templates  "Prefabs/..."    registered by content code as builder functions
//   sprites    "Images/..."     SVG (or PNG) files under assets/, rasterised once and cached;
//                               10 authored pixels per world unit, pivot at the centre
//                               (the whole rule: SpriteLoader.h)
//   materials  "Materials/..."  a texture and a tint for line renderers
// A missing path logs an error and returns nothing; the game goes on without it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Material.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

// Builds one instance of a template under parent (nullptr: a root of the active scene) and
// returns its root object.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class Resources {
public:
    static void RegisterTemplate(const std::string& path, TemplateBuilder build);
    static bool HasTemplate(std::string_view path);

    // Makes an instance of a template. Its behaviours awake once the whole instance is built, so
    // an Awake sees every part of the template and the position and rotation given here.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    static SpritePtr LoadSprite(std::string_view path);
    // Loads and rasterises now so that a later LoadSprite is instant and complete (a background
    // scene load's preparation). LoadSprite itself may finish a window's art in the background.
    static void PreloadSprite(const std::string& path);
    // Where rasterised sprites are kept between runs ("" keeps none): SpriteLoader.h.
    static void SetSpriteCacheDirectory(const std::string& dir);
    static void RegisterMaterial(const std::string& path, Color color, const std::string& texturePath = "");
    static MaterialPtr LoadMaterial(std::string_view path);

    // The assets folder ("assets/" beside the game, or CARTGUARD_ASSETS_DIR).
    static std::string AssetsDirectory();
    static void SetAssetsDirectory(const std::string& dir);
    // Drops cached sprites (the window changed resolution enough to rasterise again).
    static void ClearSpriteCache();
};

}  // namespace platform
