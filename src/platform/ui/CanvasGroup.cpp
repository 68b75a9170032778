/*
 * Answers what the groups around an object add up to, by walking from the object up through its
 * parents and skipping disabled groups.
 */
#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Starts at 1, so an object without groups is fully opaque. A group at 0.5 inside another at
    // 0.5 gives 0.25.
    float a = 1.f;
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled) a *= g->alpha;
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled && !g->interactable) return false;
    return true;
}

void CanvasGroup::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
    out["blocksWorld"] = blocksWorld;
}

}  // namespace platform
