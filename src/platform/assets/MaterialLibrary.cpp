/*
 * Keeps a table of materials by path, each recorded as a tint and a texture path and built into a
 * shared Material on first load. The Resources calls at the end just forward here.
 */
#include "platform/assets/MaterialLibrary.h"

#include <unordered_map>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"

namespace platform {

namespace {

struct Registered {
    Color color;
    std::string texturePath;
    MaterialPtr loaded;
    // The back end generation that loaded was built for.
    int generation = -1;
};

// Built on the first call, so Register works from another file's static initialiser in whatever
// order those run.
std::unordered_map<std::string, Registered>& registry() {
    static std::unordered_map<std::string, Registered> materials;
    return materials;
}

}  // namespace

void MaterialLibrary::Register(const std::string& path, Color color, const std::string& texturePath) {
    // Registering a path again replaces the entry and forgets its built material; the next Load
    // makes a new one.
    registry()[path] = Registered{color, texturePath, nullptr, -1};
}

MaterialPtr MaterialLibrary::Load(const std::string& path) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Debug::LogError("Material '" + path + "' not found");
        return nullptr;
    }
    Registered& r = it->second;
    // Makes a new Material instead of changing the old one, so pointers already handed out keep
    // their old sprite.
    if (!r.loaded || r.generation != Graphics::generation()) {
        auto material = std::make_shared<Material>();
        material->path = path;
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

MaterialPtr Resources::LoadMaterial(const std::string& path) { return MaterialLibrary::Load(path); }

}  // namespace platform
