#pragma once
// Base of the layout groups: components that place the active children of their object inside
// its rectangle, less the padding. A child placed by a group is anchored at the group's top-left
// corner; its anchors, size and position are the group's to set, each canvas update.
#include <tuple>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

class LayoutGroup : public Behaviour, public LayoutInput {
public:
    LayoutGroup() { AddKind(ComponentKind::LayoutGroup); }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Engine (canvas update): places the children.
    virtual void SetLayout() = 0;
    // The size this group needs for its children (canvas units), padding included.
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;

    RectTransform* rectTransform() const;

protected:
    // The settings every group has, for the noted settings of each kind of group (LayoutInput).
    auto BaseSettings() const { return std::tie(enabled, padding, childAlignment); }
    std::vector<RectTransform*> LayoutChildren() const;
    // left and top are measured from the group's left and top edges.
    static void Place(RectTransform& child, float left, float top, float width, float height);
};

}  // namespace platform
