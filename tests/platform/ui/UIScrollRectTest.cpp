/*
 * Drives a scroll view through code, the wheel and dragging, and reads the result from the
 * content's anchored y. The fixture builds the view, its scroll component and the content, then
 * links them, and each test starts with the list at its top. Input is only injected or moved by
 * the helpers; the scrolling shows up once frames have run.
 */
#include "UIFixture.h"
#include "platform/ui/ScrollRect.h"

namespace ui_testing {
namespace {

// A 600 x 400 view over a 1200-tall list that starts at its top.
class UIScrollRect : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        view = &Box("view", Root(), {0, 0}, {600, 400});
        scroll = &view->gameObject()->AddComponent<ScrollRect>();
        // Anchors and pivot sit at the top edge, so anchored y 0 shows the start of the list and a
        // larger y moves the list up. The two vertical anchors are equal, which makes 1200 the
        // full height, while the width follows the view.
        content = &Rect("content", *view, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1200});
        scroll->content = content;
    }
    float ContentBottomInView() const { return view->InverseTransformPoint(content->GetWorldCorners()[0]).y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UIScrollRect, NormalizedPositionRoundTripsAndClamps) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    const struct {
        // The list can travel 1200 - 400 = 800 units and position 1 is the top, so y is (1 -
        // position) * 800: 0.25 gives 600. Values outside 0..1 read back as the nearer end.
        float set, read, anchoredY;
    } cases[] = {{0.f, 0.f, 800.f}, {0.25f, 0.25f, 600.f}, {0.5f, 0.5f, 400.f}, {1.f, 1.f, 0.f},
                 {1.5f, 1.f, 0.f},  {-0.3f, 0.f, 800.f}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-4f) << "set " << c.set;
        EXPECT_NEAR(content->anchoredPosition().y, c.anchoredY, 1e-3f) << "set " << c.set;
    }
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(ContentBottomInView(), view->rect().yMin(), 1e-3f) << "0 puts the list's bottom at the view's bottom";
    // With player scrolling off, code still moves the list.
    scroll->vertical = false;
    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(UIScrollRect, TheWheelScrollsAndStopsAtTheEnds) {
    Input::InjectPointer(ScreenAt({0, 0}), false);  // hover over the view
    UIInput::InjectWheel({0, -2});                  // toward the player: further down the list
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 2 * scroll->scrollSensitivity, 1e-3f);
    // Ten steps back are more than the two taken, so the list has to stop at 0 instead of passing
    // it.
    UIInput::InjectWheel({0, 10});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
    scroll->vertical = false;
    UIInput::InjectWheel({0, -2});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(UIScrollRect, PullingPastTheTopStretchesAndSpringsBack) {
    const Vector2 start = ScreenAt({0, 0});
    Press(start);
    MoveTo(start - Vector2(0, 100));  // 200 units down, past the top
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -200.f) << "the rubber band gives less than the pull";
    Release(start - Vector2(0, 100));
    // The list moves back by itself after the release, so time must pass; the wider tolerance
    // accepts a small remainder.
    Seconds(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);

    // The same pull with clamping must not move the list even while the pointer is held.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Press(start);
    MoveTo(start - Vector2(0, 100));
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
    Release(start - Vector2(0, 100));
}

}  // namespace
}  // namespace ui_testing
