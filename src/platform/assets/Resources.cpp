/*
 * Keeps a table of template builders by path and runs one to make an instance. Both Instantiate
 * overloads go through Build, which finds the builder, opens a construction scope on the right
 * scene, runs the builder and then places the root it returned.
 */
#include "platform/assets/Resources.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

std::map<std::string, TemplateBuilder>& Templates() {
    static std::map<std::string, TemplateBuilder> templates;
    return templates;
}

}  // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder build) {
    // A path registered twice keeps the later builder.
    Templates()[path] = std::move(build);
}

bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) > 0; }

namespace {

// Builds inside one construction scope, so Awake runs after placing, as the header promises.
GameObject* Build(const std::string& path, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Debug::LogError("Template '" + path + "' not found");
        return nullptr;
    }
    // The parent's scene wins over the active one, so an instance is built in the scene its parent
    // belongs to.
    Scene& scene = parent ? parent->gameObject()->scene() : ActiveScene();
    Scene::ConstructionScope scope(scene);
    GameObject* go = it->second(parent);
    // A null position or rotation leaves what the builder set. A builder may also return null,
    // which is passed on to the caller.
    if (go && position) go->transform().SetPosition(*position);
    if (go && rotation) go->transform().SetRotation(*rotation);
    return go;
}

}  // namespace

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    return Build(path, parent, nullptr, nullptr);
}

GameObject* Resources::Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(path, parent, &position, &rotation);
}

}  // namespace platform
