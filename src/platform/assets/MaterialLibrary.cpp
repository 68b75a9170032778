/*
 * Keeps material recipes by path and builds a shared Material from one on first request.
 * Register() stores only the colour and texture path; Load() builds and caches, and builds again
 * when the graphics generation has changed. The material functions of Resources forward here.
 */
#include "platform/assets/MaterialLibrary.h"

#include <map>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"

namespace platform {

namespace {

struct Registered {
    Color color;
    std::string texturePath;
    MaterialPtr loaded;
    int generation = -1;
};

// Found by any string (an arc asks for its material with every electric hit): no copy of the path.
std::map<std::string, Registered, std::less<>>& registry() {
    // Built on first use, so registering from static initialisers works in whatever order they
    // run.
    static std::map<std::string, Registered, std::less<>> materials;
    return materials;
}

}  // namespace

void MaterialLibrary::Register(const std::string& path, Color color, const std::string& texturePath) {
    // Registering a path again replaces the entry and drops its cached material, so the next
    // Load() uses the new values.
    registry()[path] = Registered{color, texturePath, nullptr, -1};
}

MaterialPtr MaterialLibrary::Load(std::string_view path) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Debug::LogError("Material '" + std::string(path) + "' not found");
        return nullptr;
    }
    Registered& r = it->second;
    if (!r.loaded || r.generation != Graphics::generation()) {
        // A new object rather than a change to the old one, which callers may still hold.
        auto material = std::make_shared<Material>();
        material->path = it->first;
        material->color = r.color;
        if (!r.texturePath.empty()) material->texture = Resources::LoadSprite(r.texturePath);
        r.loaded = material;
        r.generation = Graphics::generation();
    }
    return r.loaded;
}

void Resources::RegisterMaterial(const std::string& path, Color color, const std::string& texturePath) {
    MaterialLibrary::Register(path, color, texturePath);
}

MaterialPtr Resources::LoadMaterial(std::string_view path) { return MaterialLibrary::Load(path); }

}  // namespace platform
