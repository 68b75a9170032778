/*
 * Runs each UI and camera tween through the same script: check the start, play to the end, start
 * back, and destroy the object on the way. The table holds what differs between them, and each
 * entry's make() builds a Target whose functions start a tween on the object and read its value as
 * a Vector4. That common form lets one loop compare positions, sizes, alphas and colours alike.
 * Element() supplies the UI objects, all placed under one canvas.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenTestSupport.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/tween/CameraTweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class TweenUI : public tween_test::TweenTest {
protected:
    // Makes a child of the canvas, creating the canvas on first use. The anchors, position and
    // size set here are the start values that the table expects, so a change here must be made
    // there too.
    RectTransform& Element(const std::string& name) {
        if (!_canvas) {
            _canvas = scene().CreateGameObject<RectTransform>("Canvas");
            _canvas->AddComponent<Canvas>();
        }
        GameObject* go = scene().CreateGameObject<RectTransform>(name, &_canvas->transform());
        // The cast holds because the object was created with a RectTransform as its transform.
        auto& rect = static_cast<RectTransform&>(go->transform());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({10, 30});
        rect.SetSizeDelta({100, 100});
        return rect;
    }
    // Null until the first Element() call, then shared by the elements of the test.
    GameObject* _canvas = nullptr;
};

void ExpectNear(const Vector4& actual, const Vector4& expected, float eps) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], eps) << "component " << i;
}

// One kind of target: makes its object, then tweens on it; values read as up to four numbers.
struct Target {
    // The test destroys this object while the second tween is running.
    GameObject* object;
    std::function<Tween(bool toEnd, float duration)> tween;  // toEnd false: back to the start
    // Works through a raw pointer to the component, so it must not be called once the object has
    // been destroyed.
    std::function<Vector4()> read;
};

TEST_F(TweenUI, EveryUITargetTweensLinearlyToItsExactEndAndDiesWithItsObject) {
    struct Case {
        const char* name;
        // Laid out the same way as read() returns them, with 0 in the places a target does not
        // use.
        Vector4 start, end;
        // Called when the case's turn comes, so each object is created just before it is tested.
        std::function<Target()> make;
    };
    const auto v2 = [](const Vector2& v) { return Vector4(v, 0, 0); };
    const Case cases[] = {
        {"anchor min", {0.5f, 0.5f, 0, 0}, {0.2f, 0.4f, 0, 0},
         [&] {
             // r is local to make(), so the inner functions capture the pointer by value. A
             // reference to it would dangle as soon as make() returned.
             RectTransform* r = &Element("e");
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) {
                               return UITweens::AnchorMin(*r, toEnd ? Vector2(0.2f, 0.4f) : Vector2(0.5f), d);
                           },
                           [r, v2] { return v2(r->anchorMin()); }};
         }},
        {"anchor max", {0.5f, 0.5f, 0, 0}, {0.9f, 1.f, 0, 0},
         [&] {
             RectTransform* r = &Element("e");
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) {
                               return UITweens::AnchorMax(*r, toEnd ? Vector2(0.9f, 1.f) : Vector2(0.5f), d);
                           },
                           [r, v2] { return v2(r->anchorMax()); }};
         }},
        {"anchored position", {10, 30, 0, 0}, {-90, 230, 0, 0},
         [&] {
             RectTransform* r = &Element("e");
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) {
                               return UITweens::AnchorPos(*r, toEnd ? Vector2(-90, 230) : Vector2(10, 30), d);
                           },
                           [r, v2] { return v2(r->anchoredPosition()); }};
         }},
        {"anchored position x (y untouched)", {10, 30, 0, 0}, {410, 30, 0, 0},
         [&] {
             RectTransform* r = &Element("e");
             // Only x is given to the tween. Half way the whole value must read (210, 30), which
             // shows y staying put.
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) { return UITweens::AnchorPosX(*r, toEnd ? 410.f : 10.f, d); },
                           [r, v2] { return v2(r->anchoredPosition()); }};
         }},
        {"anchored position y (x untouched)", {10, 30, 0, 0}, {10, -170, 0, 0},
         [&] {
             RectTransform* r = &Element("e");
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) { return UITweens::AnchorPosY(*r, toEnd ? -170.f : 30.f, d); },
                           [r, v2] { return v2(r->anchoredPosition()); }};
         }},
        {"size", {100, 100, 0, 0}, {300, 50, 0, 0},
         [&] {
             RectTransform* r = &Element("e");
             return Target{r->gameObject(),
                           [r](bool toEnd, float d) {
                               return UITweens::SizeDelta(*r, toEnd ? Vector2(300, 50) : Vector2(100), d);
                           },
                           [r, v2] { return v2(r->sizeDelta()); }};
         }},
        {"canvas group alpha", {1, 0, 0, 0}, {0.1f, 0, 0, 0},
         [&] {
             CanvasGroup* g = &Element("e").gameObject()->AddComponent<CanvasGroup>();
             return Target{g->gameObject(),
                           [g](bool toEnd, float d) { return UITweens::Fade(*g, toEnd ? 0.1f : 1.f, d); },
                           [g] { return Vector4(g->alpha, 0, 0, 0); }};
         }},
        {"image alpha (colour untouched)", {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 0},
         [&] {
             Image* i = &Element("e").gameObject()->AddComponent<Image>();
             // Three different colour channels, so that a fade which touched or mixed them would
             // show up.
             i->color = {0.2f, 0.4f, 0.6f, 1};
             return Target{i->gameObject(),
                           [i](bool toEnd, float d) { return UITweens::Fade(*i, toEnd ? 0.f : 1.f, d); },
                           [i] { return Vector4(i->color.r, i->color.g, i->color.b, i->color.a); }};
         }},
        {"image colour", {1, 1, 1, 1}, {0, 0.5f, 0.1f, 0.3f},
         [&] {
             // The colour is not set here: the case relies on a new Image being opaque white, and
             // the start check confirms it.
             Image* i = &Element("e").gameObject()->AddComponent<Image>();
             return Target{i->gameObject(),
                           [i](bool toEnd, float d) {
                               return UITweens::Color(*i, toEnd ? Color{0, 0.5f, 0.1f, 0.3f} : Color::white(), d);
                           },
                           [i] { return Vector4(i->color.r, i->color.g, i->color.b, i->color.a); }};
         }},
        {"camera orthographic size", {5, 0, 0, 0}, {70, 0, 0, 0},
         [&] {
             // A camera needs no canvas, so it gets a plain object. The start value 5 is the size
             // a new Camera comes with.
             Camera* c = &Make("camera")->AddComponent<Camera>();
             return Target{c->gameObject(),
                           [c](bool toEnd, float d) { return CameraTweens::OrthoSize(*c, toEnd ? 70.f : 5.f, d); },
                           [c] { return Vector4(c->orthographicSize, 0, 0, 0); }};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target target = c.make();
        // Stops the test when the start is wrong, since the half-way value below is worked out
        // from it.
        ASSERT_EQ(target.read(), c.start);
        Tween t = target.tween(true, 0.5f).SetEase(Ease::Linear);
        Step(15);
        // 15 of 30 frames with linear easing gives the mean of start and end, for example (-40,
        // 130) for the anchored position.
        ExpectNear(target.read(), (c.start + c.end) * 0.5f, 1e-4f);
        Step(15);
        EXPECT_EQ(target.read(), c.end);
        EXPECT_FALSE(t.IsActive());

        // On its way back the object is destroyed: the tween dies at once and, with the object
        // freed, never writes into it (ASan would see the write).
        Tween back = target.tween(false, 0.5f);
        // A third of the way back, so the tween is still running when its object goes.
        Step(10);
        Destroy(target.object);
        Step(1);
        EXPECT_FALSE(back.IsActive());
        // Runs past frame 30 of the second tween, where it would have ended, so a late write would
        // fall within these frames.
        Step(30);
    }
}

}  // namespace
