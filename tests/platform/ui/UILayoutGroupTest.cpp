/*
 * Checks where layout groups put their children and how large they make them. Each test adds a
 * group to the panel or to a list inside it, runs a canvas update and compares edges in the
 * panel's own space. Changes to a group, to its children or to their active state are checked
 * after a further update, since that is when the layout is done.
 */
#include <vector>

#include "UIFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui_testing {
namespace {

// A 500 x 800 panel in the middle of the canvas; children are measured in the panel's own space,
// whose top edge is y = 400 and left edge x = -250.
class UILayoutGroups : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        panel = &Rect("panel", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {500, 800});
    }
    std::vector<RectTransform*> Children(const std::vector<Vector2>& sizes) {
        // All children start on the same spot in the middle, so different positions afterwards
        // come from the group.
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(
                &Rect("child" + std::to_string(i), *panel, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, sizes[i]));
        return out;
    }
    // Left and top edges of a child in the panel's space.
    Vector2 TopLeft(const RectTransform& child) const {
        // Corner 1 is the top-left one. Going back through the panel's transform removes the
        // canvas scale, so the expected values stay in canvas units.
        return Vector2(panel->InverseTransformPoint(child.GetWorldCorners()[1]));
    }
    Vector2 Size(const RectTransform& child) const { return child.rect().size(); }

    RectTransform* panel = nullptr;
};

TEST_F(UILayoutGroups, AVerticalGroupStacksItsActiveChildren) {
    auto& group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the first child starts at x = -250 + 10 and y = 400 -
    // 30, and the inner width is 500 - 10 - 20 = 470.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    const auto kids = Children({{200, 100}, {200, 50}, {200, 80}});
    Canvas::ForceUpdateCanvases();
    ExpectNear(TopLeft(*kids[0]), {-240, 370});
    // 370 - 100 - 5 = 265, and the next child follows at 265 - 50 - 5 = 210.
    ExpectNear(TopLeft(*kids[1]), {-240, 265});
    ExpectNear(TopLeft(*kids[2]), {-240, 210});
    ExpectNear(Size(*kids[1]), {470, 50});  // width controlled and expanded to the inner width

    // An inactive child takes up neither height nor spacing, so the third moves up into its place.
    kids[1]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    ExpectNear(TopLeft(*kids[2]), {-240, 265});

    // Own widths, packed in the middle: the stack is 100 + 5 + 80 tall in the 730 inner height.
    group.childControlWidth = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    // The earlier passes widened the active children to 470, and a group that no longer controls
    // width would leave them so.
    for (RectTransform* k : kids) k->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    Canvas::ForceUpdateCanvases();
    ExpectNear(TopLeft(*kids[0]), {-250 + 10 + 135, 400 - 30 - (730 - 185) / 2.f});
    ExpectNear(Size(*kids[2]), {200, 80});
}

TEST_F(UILayoutGroups, AContentSizeFitterMakesAListAsTallAsItsRows) {
    // Starts with no height; the width of 500 comes from the anchors stretched across the panel's
    // top edge.
    RectTransform& list = Rect("list", *panel, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 0});
    auto& group = list.gameObject()->AddComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 30, 40};
    group.spacing = 10;
    list.gameObject()->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (float h : {100.f, 50.f, 80.f}) Rect("row", list, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, h});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(list.rect().height, 30 + 40 + 100 + 50 + 80 + 20);
    EXPECT_FLOAT_EQ(list.rect().width, 500);
    Rect("row", list, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 60});
    Canvas::ForceUpdateCanvases();
    // The fourth row adds its own 60 and one more gap of 10, so the height goes from 320 to 390.
    EXPECT_FLOAT_EQ(list.rect().height, 30 + 40 + 100 + 50 + 80 + 60 + 30);
}

TEST_F(UILayoutGroups, AGridFillsRowsOfCells) {
    auto& grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // The size of 1 x 1 is replaced by the cell size, as the check on cell 4 shows.
    const auto cells = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Canvas::ForceUpdateCanvases();
    const struct {
        int index;
        Vector2 topLeft;
    } fixed[] = {{0, {-250, 400}}, {2, {-250 + 220, 400}}, {3, {-250, 400 - 120}}, {4, {-250 + 110, 400 - 120}}};
    for (const auto& c : fixed) ExpectNear(TopLeft(*cells[c.index]), c.topLeft);
    ExpectNear(Size(*cells[4]), {100, 100});
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 220);

    grid.constraint = GridLayoutGroup::Constraint::Flexible;  // (500 + 10) / 110: four columns fit
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(grid.columnCount(), 4);
    ExpectNear(TopLeft(*cells[4]), {-250, 280});

    // The count of 3 set earlier still holds: 3 * 100 + 2 * 10 = 320, which leaves (500 - 320) / 2
    // = 90 on the left.
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.childAlignment = TextAnchor::UpperCenter;  // the 320-wide block is centred
    Canvas::ForceUpdateCanvases();
    ExpectNear(TopLeft(*cells[0]), {-250 + 90, 400});
}

}  // namespace
}  // namespace ui_testing
