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

RectTransform* Canvas::rectTransform() const {
    Transform& t = transform();
    return t.is(ComponentKind::RectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        for (const auto& c : o->components())
            if (c->is(ComponentKind::Canvas) && !c->isDestroying()) return false;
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
    if (screen == _fittedScreen && referenceResolution == _fittedReference && matchWidthOrHeight == _fittedMatch)
        return;
    _fittedScreen = screen;
    _fittedReference = referenceResolution;
    _fittedMatch = matchWidthOrHeight;

    const float byWidth = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1.f;
    const float byHeight = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1.f;
    const float match = math::Clamp01(matchWidthOrHeight);
    _scaleFactor = std::exp2(math::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match));

    // The root's parent rectangle is empty at the origin, so anchoredPosition is the screen point
    // of its pivot: the centre of the screen.
    rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rt->SetLocalScale({_scaleFactor, _scaleFactor, 1.f});
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / _scaleFactor);
    rt->SetAnchoredPosition(screen * 0.5f);
    // The scale alone moves no rectangle, but texts are measured at it.
    rt->gameObject()->NoteTreeChange();
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    Scene* scene = Scene::Active();
    if (!scene) return;
    scene->FindObjectsOfType<Canvas>(out);
    std::erase_if(out, [](Canvas* c) { return !c->enabled || !c->rectTransform() || !c->isRootCanvas(); });
    // Insertion sort, stable: a scene has a handful of canvases, mostly in order already.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j) std::swap(out[j], out[j - 1]);
}

namespace {
// The root canvases of the layout running now, kept between frames; a layout started from inside
// another (a widget's callback) takes a list of its own.
std::vector<Canvas*> g_layoutRoots;
int g_layoutDepth = 0;
}  // namespace

void Canvas::ForceUpdateCanvases() {
    std::vector<Canvas*> nested;
    std::vector<Canvas*>& roots = g_layoutDepth == 0 ? g_layoutRoots : nested;
    ++g_layoutDepth;
    RootCanvases(roots);
    for (Canvas* c : roots) {
        c->UpdateScreenRect();
        if (UILayout::Update(*c->rectTransform(), c->_layout)) ++_treesLaidOut;
        c->_laidOut = true;
    }
    --g_layoutDepth;
    ++_layoutCount;
    _layoutFrame = Time::frameCount();
}

void Canvas::UpdateCanvases() {
    bool stale = _layoutFrame < Time::frameCount() - 1;
    if (!stale) {
        static std::vector<Canvas*> roots;
        RootCanvases(roots);
        for (Canvas* c : roots)
            if (!c->_laidOut) stale = true;
    }
    if (stale) ForceUpdateCanvases();
}

void Canvas::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["sortingOrder"] = sortingOrder;
    out["scaleFactor"] = _scaleFactor;
}

}  // namespace platform
