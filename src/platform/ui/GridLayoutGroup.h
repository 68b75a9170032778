#pragma once
// Lays the children out in cells of cellSize, left to right then top to bottom, spacing apart.
// The number of columns is constraintCount with FixedColumnCount, or as many as fit in the
// inner width (at least one) with Flexible. The grid as a whole sits in the rectangle by
// childAlignment.
#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int columnCount() const;
    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    bool LayoutInputChanged() const override;
    void NoteLayoutInput() override;

private:
    auto Settings() const;  // std::tie of the fields the layout reads
    std::tuple<bool, RectOffset, TextAnchor, Vector2, Vector2, Constraint, int> _noted;
    Vector2 BlockSize(int count) const;
};

}  // namespace platform
