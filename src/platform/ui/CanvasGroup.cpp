#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {
namespace {

// Calls fn on each enabled group on the object and above it, until fn returns false. Groups are
// told by their kind flag: every widget asks each frame, over every object above it.
template <class Fn>
void EachGroupAt(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (const auto& c : o->components())
            if (c->is(ComponentKind::CanvasGroup) && !c->isDestroying())
                if (auto* g = static_cast<const CanvasGroup*>(c.get()); g->enabled && !fn(*g)) return;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1.f;
    EachGroupAt(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    EachGroupAt(object, [&](const CanvasGroup& g) { return allows = g.interactable; });
    return allows;
}

void CanvasGroup::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
    out["blocksWorld"] = blocksWorld;
}

}  // namespace platform
