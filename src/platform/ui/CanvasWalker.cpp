/*
 * Flattens the trees of the root canvases into one list of graphics and hit-tests points against
 * that list. Collect walks each root depth-first, handing a state of alpha, raycast,
 * world-blocking and clip values down by value, so what a node sets reaches its own graphics and
 * its descendants but not its siblings. Raycast and Hits need only the finished list, so their
 * answers are as old as the walk that filled it.
 */
#include "platform/ui/CanvasWalker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
namespace {

struct WalkState {
    float alpha = 1.f;
    bool raycasts = true;
    bool blocksWorld = false;
    std::optional<Rect> clip;
};

// A scroll view clips to its viewport: the scroll view's own object when it names none, else
// the viewport, which is the scroll view itself or one of its direct children.
bool Clips(const GameObject& node, const ScrollRect* own) {
    // A scroll view with no viewport, or with itself as viewport, clips at its own object. The
    // lookup below covers a viewport that is a direct child, where the clip starts at the child
    // instead.
    if (own && (!own->viewport || own->viewport.get() == &node.transform())) return true;
    if (GameObject* parent = node.parentObject())
        if (auto* sr = parent->GetComponent<ScrollRect>())
            if (sr->viewport.get() == &node.transform()) return true;
    return false;
}

// Axis-aligned box around the four corners, so a rotated rectangle yields the larger box that
// encloses it.
Rect ScreenBounds(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    Vector2 lo(corners[0]), hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero, not a negative one: x ranges 0..10 and
    // 20..30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(const GameObject& node, WalkState state, float canvasScale, std::vector<UIElement>& out) {
    // Returning here drops the whole subtree, which is why testing each node's own flag is enough
    // below the root.
    if (!node.activeSelf()) return;
    // One pass over the object's components for groups and the scroll view, one for graphics:
    // the walk runs over every object of every canvas several times a frame and makes no lists.
    const ScrollRect* scroll = nullptr;
    // Groups are folded in before any graphic is listed, so a group counts whatever its place
    // among the components. A group of alpha 0.5 below another of 0.5 leaves 0.25.
    for (const auto& c : node.components()) {
        if (c->isDestroying()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            if (!g->enabled) continue;
            state.alpha *= g->alpha;
            if (!g->blocksRaycasts) state.raycasts = false;
            if (g->blocksWorld) state.blocksWorld = true;
        } else if (!scroll) {
            scroll = dynamic_cast<const ScrollRect*>(c.get());
        }
    }
    if (Clips(node, scroll))
        if (auto* rt = dynamic_cast<const RectTransform*>(&node.transform())) {
            const Rect bounds = ScreenBounds(*rt);
            // A nested scroll view can only narrow the clip it inherits.
            state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
        }
    for (const auto& c : node.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || g->isDestroying() || !g->enabled || !g->rectTransform()) continue;
        out.push_back({g, state.alpha, canvasScale, state.raycasts && g->raycastTarget, state.blocksWorld, state.clip});
    }
    for (const auto& child : node.children()) Walk(*child, state, canvasScale, out);
}

}  // namespace

std::vector<UIElement> CanvasWalker::Collect() {
    std::vector<UIElement> out;
    Collect(out);
    return out;
}

void CanvasWalker::Collect(std::vector<UIElement>& out) {
    out.clear();
    static std::vector<Canvas*> roots;  // kept between frames
    Canvas::RootCanvases(roots);
    for (Canvas* c : roots) Walk(*c->gameObject(), {}, c->scaleFactor(), out);
}

bool CanvasWalker::Hits(const UIElement& e, const Vector2& screen) {
    if (!e.raycastable) return false;
    // The graphic tests its own shape and knows nothing of the clip; without this line a row
    // scrolled out of view would still take presses.
    if (e.clip && !e.clip->Contains(screen)) return false;
    return e.graphic->IsRaycastHit(screen);
}

std::vector<GameObject*> CanvasWalker::Raycast(const std::vector<UIElement>& elements, const Vector2& screen) {
    std::vector<GameObject*> hits;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, screen)) {
            GameObject* go = it->graphic->gameObject();
            // An object with several graphics under the point is listed once, at the place of its
            // topmost one.
            if (std::find(hits.begin(), hits.end(), go) == hits.end()) hits.push_back(go);
        }
    return hits;
}

}  // namespace platform
