/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size into corners on
 * screen, and the way back from a position to an anchored position. A table of placements is
 * tested at two screen sizes, and the other tests cover nested stretching, offsets and moves made
 * through the transform. The canvas is 1080 x 1920 units at both sizes, so only the scale changes,
 * from 0.5 to 1. World positions here are screen pixels, while rects and anchored positions are
 * canvas units.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/UIAutomation.h"

namespace ui_testing {
namespace {

using UIRectLayout = UITest;

// Expected corners are canvas units from the screen's bottom-left corner; on screen they are
// those times the canvas scale.
struct Case {
    std::string name;
    // Anchors are fractions of the parent's rect and the pivot is a fraction of the element's own.
    // Where the anchors differ on an axis, size is added to the stretched length, so a negative
    // value shrinks it.
    Vector2 anchorMin, anchorMax, pivot, anchored, size;
    Vector2 bottomLeft, topRight;
};

// For the pivot off centre, the pivot point is (540 + 100, 960). A quarter of 200 lies to its left
// and three quarters of 100 below it, which gives (590, 885) as the bottom-left corner.
const std::vector<Case> kCases = {
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
    {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
    {"hanging from the top", {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -100}, {300, 80}, {390, 1740}, {690, 1820}},
    {"pivot off centre", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {100, 0}, {200, 100}, {590, 885}, {790, 985}},
    {"stretched, inset by sizeDelta", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100}, {20, 50}, {1060, 1870}},
    {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {-100, 120}, {50, 30}, {1030, 150}},
};

void ExpectCorners(const RectTransform& rt, Vector2 bottomLeft, Vector2 topRight, float scale,
                   const std::string& what) {
    SCOPED_TRACE(what);
    const auto c = rt.GetWorldCorners();
    // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom right.
    ExpectNear(Vector2(c[0]), bottomLeft * scale);
    ExpectNear(Vector2(c[1]), Vector2(bottomLeft.x, topRight.y) * scale);
    ExpectNear(Vector2(c[2]), topRight * scale);
    ExpectNear(Vector2(c[3]), Vector2(topRight.x, bottomLeft.y) * scale);
}

TEST_F(UIRectLayout, AnchorsAndPivotsPlaceElementsAtBothScreenSizes) {
    std::vector<RectTransform*> built;
    for (const Case& c : kCases)
        built.push_back(&Rect(c.name, Root(), c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.size));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    for (std::size_t i = 0; i < kCases.size(); ++i)
        ExpectCorners(*built[i], kCases[i].bottomLeft, kCases[i].topRight, 0.5f, kCases[i].name + " at 540x960");

    // The same objects follow the screen: the canvas refits and every element keeps its anchoring.
    platform::Screen::SetSize(1080, 1920);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        ExpectCorners(*built[i], kCases[i].bottomLeft, kCases[i].topRight, 1.f, kCases[i].name + " at 1080x1920");
        // The refit must not write to the anchored position, which is in canvas units and does not
        // depend on the scale.
        EXPECT_EQ(built[i]->anchoredPosition(), kCases[i].anchored) << kCases[i].name;
    }
}

TEST_F(UIRectLayout, StretchedChildrenFollowTheirParentsRect) {
    RectTransform& frame = Rect("frame", Root(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100});
    // The rect is measured from the pivot: 1080 - 40 = 1040 wide and centred, so it starts at
    // -520.
    EXPECT_EQ(frame.rect(), (platform::Rect{-520, -910, 1040, 1820}));
    // The frame spans y from 50 to 1870, so its upper half starts at 960.
    RectTransform& topHalf = Rect("topHalf", frame, {0, .5f}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    RectTransform& badge = Rect("badge", topHalf, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    ExpectCorners(topHalf, {20, 960}, {1060, 1870}, 0.5f, "top half");
    ExpectCorners(badge, {960, 1770}, {1060, 1870}, 0.5f, "badge in the top-right corner");

    // No canvas update follows, so the new size has to show in the descendants' corners at once.
    // The width is now 1080 - 200 = 880, from x = 100 to 980.
    frame.SetSizeDelta({-200, -100});  // narrower frame: both descendants move with it
    ExpectCorners(topHalf, {100, 960}, {980, 1870}, 0.5f, "top half after resize");
    ExpectCorners(badge, {880, 1770}, {980, 1870}, 0.5f, "badge after resize");

    RectTransform& inset = Rect("inset", Root(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The minimum offset is measured from the lower-left anchor and the maximum from the
    // upper-right one. The size delta is their difference: -30 - 10 = -40 and -40 - 20 = -60.
    inset.SetOffsetMin({10, 20});
    inset.SetOffsetMax({-30, -40});
    ExpectCorners(inset, {10, 20}, {1050, 1880}, 0.5f, "offsets");
    ExpectNear(inset.offsetMin(), {10, 20});
    ExpectNear(inset.offsetMax(), {-30, -40});
    ExpectNear(inset.sizeDelta(), {-40, -60});
}

TEST_F(UIRectLayout, MovingThroughTheTransformKeepsTheAnchorModel) {
    RectTransform& marker = Rect("marker", Root(), {1, 0}, {1, 0}, {.5f, .5f}, {0, 0}, {100, 100});
    // Screen pixels in, anchoredPosition out: (100, 200) px at scale 0.5 is (200, 400) units from
    // the bottom-left, i.e. (-880, 400) from the bottom-right anchor.
    marker.SetPosition({100, 200, 0});
    ExpectNear(marker.anchoredPosition(), {-880, 400});
    ExpectNear(UIAutomation::ScreenCenter(marker), {100, 200});

    platform::Screen::SetSize(1080, 1920);
    Canvas::ForceUpdateCanvases();
    // The anchored position is what survives the resize, not the pixel: 1080 - 880 = 200 and 400,
    // now at scale 1.
    ExpectNear(Vector2(marker.position()), {200, 400});

    // Re-parenting with the world position kept leaves the element where it was on screen.
    RectTransform& panel = Rect("panel", Root(), {0, 1}, {0, 1}, {0, 1}, {50, -50}, {400, 400});
    const auto before = marker.GetWorldCorners();
    // The second argument asks for the world position to be kept.
    marker.SetParent(&panel, true);
    const auto after = marker.GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(Vector2(after[i]), Vector2(before[i]));
    // ... and from then on it rides with its new parent.
    panel.SetAnchoredPosition({150, -50});
    // Corner 0 plus (50, 50) is the centre of the 100 x 100 marker at scale 1, and the panel has
    // moved 100 to the right.
    ExpectNear(Vector2(marker.position()), Vector2(before[0]) + Vector2(50 + 100, 50));
}

}  // namespace
}  // namespace ui_testing
