#include "platform/assets/Resources.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// Found by any string (a shot names its template many times a second: no copy of the path).
std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, TemplateBuilder, std::less<>> templates;
    return templates;
}

}  // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder build) {
    // A path registered twice keeps the later builder.
    Templates()[path] = std::move(build);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().contains(path); }

namespace {

// Builds inside one construction scope, so Awake runs after placing, as the header promises.
GameObject* Build(std::string_view path, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Debug::LogError("Template '" + std::string(path) + "' not found");
        return nullptr;
    }
    Scene& scene = parent ? parent->gameObject()->scene() : ActiveScene();
    Scene::ConstructionScope scope(scene);
    GameObject* go = it->second(parent);
    if (go && position) go->transform().SetPosition(*position);
    if (go && rotation) go->transform().SetRotation(*rotation);
    return go;
}

}  // namespace

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return Build(path, parent, nullptr, nullptr);
}

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(path, parent, &position, &rotation);
}

}  // namespace platform
