/*
 * Collects the children a layout group arranges and fixes each one to the group's top-left corner.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children())
        if (child->activeSelf())
            if (auto* rt = dynamic_cast<RectTransform*>(&child->transform())) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height) {
    const Vector2 pivot = child.pivot();
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child.SetSizeDelta({width, height});
    // This is where the pivot goes, with y up: top 10, height 40 and pivot y 0.5 give -(10 + 20) =
    // -30.
    child.SetAnchoredPosition({left + width * pivot.x, -(top + height * (1.f - pivot.y))});
}

}  // namespace platform
