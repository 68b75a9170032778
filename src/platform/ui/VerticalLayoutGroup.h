#pragma once
// Stacks the children top to bottom, spacing apart. With childControlWidth the group sets each
// child's width (the full inner width with childForceExpandWidth, else its preferred width);
// with childControlHeight it sets each child's height to its preferred height; otherwise a
// child keeps its own size. The stack as a whole sits in the rectangle by childAlignment.
#include "platform/ui/LayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = true;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    bool LayoutInputChanged() const override;
    void NoteLayoutInput() override;

private:
    auto Settings() const;  // std::tie of the fields the layout reads
    std::tuple<bool, RectOffset, TextAnchor, float, bool, bool, bool> _noted;
    float ChildHeight(const RectTransform& child) const;
    float ChildWidth(const RectTransform& child, float innerWidth) const;
};

}  // namespace platform
