/*
 * Sizes the children, stacks them down the rectangle, and derives the group's own preferred size
 * from its children's sizes. A snapshot of the settings, stored by NoteLayoutInput, is what
 * LayoutInputChanged later compares against.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float VerticalLayoutGroup::ChildHeight(const RectTransform& child) const {
    return childControlHeight ? LayoutUtility::GetPreferredHeight(child) : child.rect().height;
}

float VerticalLayoutGroup::ChildWidth(const RectTransform& child, float innerWidth) const {
    if (!childControlWidth) return child.rect().width;
    return childForceExpandWidth ? innerWidth : LayoutUtility::GetPreferredWidth(child);
}

void VerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    const Rect r = self->rect();
    const float innerWidth = r.width - padding.horizontal();
    const auto children = LayoutChildren();
    std::vector<float> heights, widths;
    float total = 0;
    for (RectTransform* c : children) {
        heights.push_back(ChildHeight(*c));
        widths.push_back(ChildWidth(*c, innerWidth));
        total += heights.back();
    }
    // Gaps lie only between children; without the guard, size() - 1 would wrap around for an empty
    // group.
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    // Height 100, no padding, two children of 20 and spacing 10: total is 50, so a middle
    // alignment starts at 25 and puts the second child at 55. A stack taller than the space makes
    // the remainder negative, so it starts above the top padding unless aligned to the top.
    float top = padding.top + (r.height - padding.vertical() - total) * VerticalFraction(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float left = padding.left + (innerWidth - widths[i]) * HorizontalFraction(childAlignment);
        Place(*children[i], left, top, widths[i], heights[i]);
        top += heights[i] + spacing;
    }
}

float VerticalLayoutGroup::preferredHeight() const {
    const auto children = LayoutChildren();
    float total = padding.vertical();
    for (RectTransform* c : children) total += ChildHeight(*c);
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total;
}

// childForceExpandWidth is ignored here: an expanded child takes the group's current width, which
// does not tell what its content needs.
float VerticalLayoutGroup::preferredWidth() const {
    float widest = 0;
    for (RectTransform* c : LayoutChildren())
        widest = std::max(widest, childControlWidth ? LayoutUtility::GetPreferredWidth(*c) : c->rect().width);
    return padding.horizontal() + widest;
}

// The return type is deduced, so this body must stay above its two callers. A new setting the
// layout reads belongs both here and in the type of _noted, in the same order.
auto VerticalLayoutGroup::Settings() const { return std::tuple_cat(BaseSettings(), std::tie(spacing, childControlWidth, childControlHeight, childForceExpandWidth)); }

bool VerticalLayoutGroup::LayoutInputChanged() const { return Settings() != _noted; }

void VerticalLayoutGroup::NoteLayoutInput() { _noted = Settings(); }

}  // namespace platform
