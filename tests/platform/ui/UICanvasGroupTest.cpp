/*
 * Checks how a canvas group affects the elements under it: pointer hits, drawn alpha, and whether
 * a press is kept from the world. Boxes are built through the UITest fixture, then EventSystem,
 * CanvasWalker or PointerEvents is asked directly. Group fields change between queries without a
 * new frame; only the world test runs one, to get its veto in place.
 */
#include "UIFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalker.h"

namespace ui_testing {
namespace {

using UICanvasGroup = UITest;

TEST_F(UICanvasGroup, AGroupThatDoesNotBlockRaycastsLetsThePressThrough) {
    RectTransform& below = Box("below", Root(), {0, 0}, {400, 400});
    RectTransform& popup = Box("popup", Root(), {0, 0}, {400, 400});
    RectTransform& inner = Box("inner", popup, {0, 0}, {100, 100});
    auto& group = popup.gameObject()->AddComponent<CanvasGroup>();
    const Vector2 centre = ScreenAt({0, 0});
    // Front to back: a child lies over its parent, and popup over its earlier sibling.
    EXPECT_EQ(EventSystem::RaycastAll(centre),
              (std::vector<GameObject*>{inner.gameObject(), popup.gameObject(), below.gameObject()}));

    group.blocksRaycasts = false;  // the whole subtree, children included, is invisible to the pointer
    EXPECT_EQ(EventSystem::RaycastAll(centre), std::vector<GameObject*>{below.gameObject()});
    // blocksRaycasts is still false, so only the disabling can bring inner back.
    group.enabled = false;  // a disabled group has no say
    EXPECT_EQ(EventSystem::RaycastAll(centre).front(), inner.gameObject());
}

TEST_F(UICanvasGroup, AlphasMultiplyDownTheTree) {
    RectTransform& outer = Box("outer", Root(), {0, 0}, {400, 400});
    RectTransform& inner = Box("inner", outer, {0, 0}, {100, 100});
    outer.gameObject()->AddComponent<CanvasGroup>().alpha = 0.5f;
    inner.gameObject()->AddComponent<CanvasGroup>().alpha = 0.4f;
    const auto elements = CanvasWalker::Collect();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.5f);
    // Parents are listed before children, and the child's own 0.4 becomes 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(elements[1].alpha, 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*inner.gameObject()), 0.2f);
    // A transparent group still takes the pointer (fading out is not hiding).
    outer.gameObject()->GetComponent<CanvasGroup>()->alpha = 0.f;
    EXPECT_TRUE(EventSystem::IsPointerOverUI(ScreenAt({0, 0})));
}

TEST_F(UICanvasGroup, OnlyGroupsThatBlockTheWorldVetoWorldPresses) {
    Box("hudBar", Root(), {0, 800}, {1080, 200});
    RectTransform& modal = Box("modal", Root(), {0, -200}, {800, 800});
    auto& group = modal.gameObject()->AddComponent<CanvasGroup>();
    group.blocksWorld = true;
    Frame();  // the event system installs the veto
    ASSERT_TRUE(PointerEvents::blockedByUI);

    EXPECT_FALSE(PointerEvents::blockedByUI(ScreenAt({0, 800}))) << "a HUD picture lets taps reach the battlefield";
    EXPECT_TRUE(PointerEvents::blockedByUI(ScreenAt({0, -200})));
    // The modal spans y from -600 to 200, so -700 misses it by 100 units.
    EXPECT_FALSE(PointerEvents::blockedByUI(ScreenAt({0, -700}))) << "outside the modal's graphics";
    // blocksWorld stays true, yet a group that the pointer passes through vetoes nothing.
    group.blocksRaycasts = false;
    EXPECT_FALSE(PointerEvents::blockedByUI(ScreenAt({0, -200})));
    // Restored first, so that only the inactive object can explain the missing veto.
    group.blocksRaycasts = true;
    modal.gameObject()->SetActive(false);
    EXPECT_FALSE(PointerEvents::blockedByUI(ScreenAt({0, -200})));
}

}  // namespace
}  // namespace ui_testing
