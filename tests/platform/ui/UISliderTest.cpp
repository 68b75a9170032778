/*
 * Checks that a slider's value, set by code or by the pointer, is clamped, sizes the fill and
 * reaches listeners, and that a locked slider ignores a tap.
 */
#include "UIFixture.h"
#include "platform/ui/Slider.h"

namespace ui_testing {
namespace {

using UISlider = UITest;

TEST_F(UISlider, TheValueDrivesTheFillAndThePlayerDragsIt) {
    RectTransform& bar = Box("bar", Root(), {0, 0}, {800, 60});
    RectTransform& area = Rect("fillArea", bar, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // Fill and area both stretch over their parents with no margin, so a full slider would fill
    // the bar's 800 units and 0.45 gives 360.
    RectTransform& fill = Rect("fill", area, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    fill.gameObject()->AddComponent<Image>().raycastTarget = false;
    auto& slider = bar.gameObject()->AddComponent<Slider>();
    slider.fillRect = &fill;
    float reported = -1;
    slider.onValueChanged.AddListener([&](float v) { reported = v; });

    slider.SetValue(0.45f);
    EXPECT_FLOAT_EQ(reported, 0.45f);
    EXPECT_NEAR(fill.rect().width, 360.f, 1e-3f);
    EXPECT_NEAR(fill.GetWorldCorners()[0].x, bar.GetWorldCorners()[0].x, 1e-3f) << "filled from the left";
    slider.SetValue(3.f);
    EXPECT_FLOAT_EQ(slider.value(), 1.f);

    // Pressing a quarter of the way along sets the value there, unless the bar is locked.
    slider.interactable = false;
    Tap(ScreenAt({-200, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    slider.interactable = true;
    // The bar spans -400..400, so x = -200 is (-200 + 400) / 800 = 0.25, and dragging on to 300
    // gives 700 / 800 = 0.875.
    Press(ScreenAt({-200, 0}));
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    MoveTo(ScreenAt({300, 0}));
    Release(ScreenAt({300, 0}));
    EXPECT_NEAR(slider.value(), 0.875f, 1e-4f);
}

}  // namespace
}  // namespace ui_testing
