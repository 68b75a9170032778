#pragma once
// A screen-space canvas: the root of a UI tree. Its object must be made with a RectTransform
// (Scene::CreateGameObject<RectTransform>) and be a root object of the scene.
//
// The canvas lays out a 1080 x 1920 reference screen (canvas units) and scales it onto the
// screen: scaleFactor is the screen's size over the reference, taken by width, by height or
// between the two (matchWidthOrHeight 0 = width, 1 = height, geometric blend between). The game's
// screen is always the letterboxed 9:16 viewport, so both give the same scale there.
//
// Drawing and raycast order: canvases by ascending sortingOrder (ties in hierarchy order), then
// each canvas's tree depth-first; later is on top. A Canvas below another canvas is ignored (the
// nested tree belongs to the outer one).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UILayout.h"

namespace platform {

class RectTransform;

class Canvas : public Behaviour {
public:
    Canvas() { AddKind(ComponentKind::Canvas); }
    int sortingOrder = 0;
    Vector2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit, as of the last update.
    float scaleFactor() const { return _scaleFactor; }
    RectTransform* rectTransform() const;
    bool isRootCanvas() const;

    void Awake() override;
    // Fits the root rectangle to the current screen (only if the screen or the settings changed).
    void UpdateScreenRect();

    // The active scene's root canvases that are active and enabled, in drawing order, into a list
    // the caller keeps (cleared first): no allocation once it has grown.
    static void RootCanvases(std::vector<Canvas*>& out);
    // Fits every root canvas to the screen and brings it up to date: the layout groups and size
    // fitters run on the canvases whose tree or layout settings changed since their last layout
    // (UILayout::Update), the widgets' looks are refreshed on all. The UI renderer calls it once
    // per frame (frame step 7, also on frames that are not drawn); game code that reads positions
    // right after building or resizing UI calls it first.
    static void ForceUpdateCanvases();
    // The layout the player last saw, for queries between or early in frames (the event system's
    // raycasts, scripted clicks): lays out only if no layout ran in this frame or the previous
    // one, or if a root canvas has never been laid out (a scene just loaded). Changes made after
    // the last layout to canvases already laid out are seen at the next one.
    static void UpdateCanvases();
    // Canvas updates run so far (each ForceUpdateCanvases counts one), and the canvas trees they
    // laid out, for tests and measurements.
    static long long layoutCount() { return _layoutCount; }
    static long long treesLaidOut() { return _treesLaidOut; }

    void Describe(nlohmann::json& out) const override;

private:
    float _scaleFactor = 1.f;
    Vector2 _fittedScreen{0.f};
    Vector2 _fittedReference{0.f};
    float _fittedMatch = -1.f;
    bool _laidOut = false;
    LayoutRecord _layout;
    static inline long long _layoutCount = 0;
    static inline long long _treesLaidOut = 0;
    static inline long long _layoutFrame = -2;  // Time::frameCount() of the last layout
};

}  // namespace platform
