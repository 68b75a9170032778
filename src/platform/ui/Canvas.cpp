/*
 * Fits root canvases to the screen and decides when the UI layout has to run. ForceUpdateCanvases
 * takes the sorted root canvases, fits each one, rebuilds its layout and records the frame.
 * UpdateCanvases calls it only when that record is too old or a root canvas has not been laid out
 * yet. The frame and layout counters are shared by all canvases, while the fitted settings and the
 * laid-out flag belong to each one.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"

namespace platform {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    if (!rectTransform())
        Debug::LogError("Canvas on '" + gameObject()->path() +
                        "' needs a RectTransform: create it with CreateGameObject<RectTransform>");
    UpdateScreenRect();
}

void Canvas::UpdateScreenRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The last inputs are remembered, so an unchanged screen costs one comparison. A new setting
    // that affects the fit must be compared and stored here as well, or changing it would have no
    // effect.
    if (screen == _fittedScreen && referenceResolution == _fittedReference && matchWidthOrHeight == _fittedMatch)
        return;
    _fittedScreen = screen;
    _fittedReference = referenceResolution;
    _fittedMatch = matchWidthOrHeight;

    // A reference side of zero or less gives a ratio of 1 rather than a division by zero.
    const float byWidth = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1.f;
    const float byHeight = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1.f;
    const float match = math::Clamp01(matchWidthOrHeight);
    // Blending the logarithms makes opposite ratios cancel. With byWidth 2, byHeight 0.5 and match
    // 0.5, the logs 1 and -1 blend to 0 and the scale is 1, where a plain average would give 1.25.
    _scaleFactor = std::exp2(math::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match));

    // The root's parent rectangle is empty at the origin, so anchoredPosition is the screen point
    // of its pivot: the centre of the screen.
    rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rt->SetLocalScale({_scaleFactor, _scaleFactor, 1.f});
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.5f, 0.5f});
    // Size is in canvas units, before the scale: a 540 x 960 screen at scale 0.5 gives 1080 x
    // 1920, which the local scale brings back to the screen's size.
    rt->SetSizeDelta(screen / _scaleFactor);
    rt->SetAnchoredPosition(screen * 0.5f);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    Scene* scene = Scene::Active();
    if (!scene) return out;
    for (Canvas* c : scene->FindObjectsOfType<Canvas>())
        if (c->enabled && c->rectTransform() && c->isRootCanvas()) out.push_back(c);
    // The sort must be stable, so that canvases with equal sortingOrder keep the order in which
    // the scene returned them.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateScreenRect();
        UILayout::Rebuild(*c->rectTransform());
        c->_laidOut = true;
    }
    ++_layoutCount;
    _layoutFrame = Time::frameCount();
}

void Canvas::UpdateCanvases() {
    // A layout from this frame or the one before is fresh enough. After a layout in frame 9, frame
    // 10 compares 9 < 9 and keeps it, and frame 11 compares 9 < 10 and lays out again.
    bool stale = _layoutFrame < Time::frameCount() - 1;
    if (!stale)
        for (Canvas* c : RootCanvases())
            if (!c->_laidOut) stale = true;
    if (stale) ForceUpdateCanvases();
}

void Canvas::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["sortingOrder"] = sortingOrder;
    out["scaleFactor"] = _scaleFactor;
}

}  // namespace platform
