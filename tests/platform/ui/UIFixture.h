#pragma once
// A screen canvas on a 540 x 960 screen (canvas scale 0.5), elements built in one call, and the
// pointer driven through Input the way the window's event pump drives it.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIInput.h"
#include "support/EngineFixture.h"

namespace ui_testing {

using namespace platform;

class UITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        Input::Reset();
        PointerEvents::Reset();
        EventSystem::Reset();
        UIInput::Reset();
        EventSystem::pixelDragThreshold = 10.f;
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        EventSystem::Reset();
        UIInput::Reset();
        Screen::SetSize(540, 960);
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = scene().CreateGameObject<RectTransform>(name);
        Canvas& c = go->AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return &c;
    }
    RectTransform& Root(Canvas* c = nullptr) { return *(c ? c : canvas)->rectTransform(); }

    // An element under parent: anchors, pivot, anchored position and size in canvas units.
    RectTransform& Rect(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 anchored, Vector2 size) {
        GameObject* go = scene().CreateGameObject<RectTransform>(name, &parent);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(anchored);
        rt.SetSizeDelta(size);
        return rt;
    }
    // A centred box with an image (a raycast target).
    RectTransform& Box(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        RectTransform& rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
        rt.gameObject()->AddComponent<Image>();
        return rt;
    }

    // Canvas units (reference screen, centre origin) to screen pixels at the current scale.
    Vector2 ScreenAt(Vector2 canvasFromCentre) const {
        const float s = canvas->scaleFactor();
        return Vector2(platform::Screen::width(), platform::Screen::height()) * 0.5f + canvasFromCentre * s;
    }

    // Frame step 1 as the main loop runs it, then the layout that the frame's drawing does.
    void Frame() {
        Input::BeginFrame();
        EventSystem::Process();
        Canvas::ForceUpdateCanvases();
    }
    void Press(Vector2 screen) {
        Input::InjectPointer(screen, true);
        Frame();
    }
    void MoveTo(Vector2 screen) {
        Input::InjectPointer(screen, true);
        Frame();
    }
    void Release(Vector2 screen) {
        Input::InjectPointer(screen, false);
        Frame();
    }
    void Tap(Vector2 screen) {
        Press(screen);
        Release(screen);
    }

    Canvas* canvas = nullptr;
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace ui_testing
