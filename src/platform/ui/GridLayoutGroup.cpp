/*
 * Arranges children in equal cells and reports the size that the arrangement needs. BlockSize
 * measures the grid without padding for both SetLayout and the preferred sizes, so the space asked
 * for matches the space filled. With a flexible column count the result depends on the rectangle's
 * current width, so the preferred height holds only for that width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

int GridLayoutGroup::columnCount() const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    const RectTransform* self = rectTransform();
    const float inner = (self ? self->rect().width : 0.f) - padding.horizontal();
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // n cells need n - 1 gaps, so one spacing is added before dividing: inner width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps a rounding error just below a
    // whole number from costing a column.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 0.001f)));
}

Vector2 GridLayoutGroup::BlockSize(int count) const {
    if (count <= 0) return {0.f, 0.f};
    const int columns = columnCount();
    // With fewer children than columns only the used cells count, so a short single row is aligned
    // as a whole. Rows round up: 7 children in 3 columns take 3 rows.
    const int used = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    return {static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x,
            static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    const Rect r = self->rect();
    const auto children = LayoutChildren();
    const Vector2 block = BlockSize(static_cast<int>(children.size()));
    // The alignment fraction shares out the free width: 500 without padding, a block of 320 and a
    // fraction of 0.5 start the grid at 90.
    const float startX = padding.left + (r.width - padding.horizontal() - block.x) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (r.height - padding.vertical() - block.y) * VerticalFraction(childAlignment);
    const int columns = columnCount();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i], startX + static_cast<float>(col) * (cellSize.x + spacing.x),
              startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

float GridLayoutGroup::preferredWidth() const {
    return padding.horizontal() + BlockSize(static_cast<int>(LayoutChildren().size())).x;
}

float GridLayoutGroup::preferredHeight() const {
    return padding.vertical() + BlockSize(static_cast<int>(LayoutChildren().size())).y;
}

// The return type is deduced, so this body must stay above its two callers. A new field that
// affects the layout belongs both here and in the type of _noted, or changes to it go unnoticed.
auto GridLayoutGroup::Settings() const { return std::tuple_cat(BaseSettings(), std::tie(cellSize, spacing, constraint, constraintCount)); }

bool GridLayoutGroup::LayoutInputChanged() const { return Settings() != _noted; }

void GridLayoutGroup::NoteLayoutInput() { _noted = Settings(); }

}  // namespace platform
