#pragma once
// Engine internal: the registered materials for Resources::RegisterMaterial / LoadMaterial.
// Registration may happen from static initialisers (content code), before any back end exists:
// the texture sprite is loaded only when the material is first loaded, and again after a new
// back end starts. An unknown path logs an error and gives null.
#include <string>
#include <string_view>

#include "platform/assets/Material.h"

namespace platform {

class MaterialLibrary {
public:
    static void Register(const std::string& path, Color color, const std::string& texturePath);
    static MaterialPtr Load(std::string_view path);
};

}  // namespace platform
