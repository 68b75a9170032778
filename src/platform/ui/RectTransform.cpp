/*
 * Keeps a UI element's local position and its anchor values in agreement, in both directions. The
 * setters store a value and end in Resolve, which first takes over a position set through the
 * Transform, then records the rectangle and place, moves the Transform and goes on to the children
 * if the rectangle changed. The recorded _placed values are what the rest relies on: RefreshLayout
 * and OnTransformChanged compare the Transform with them to tell an outside move from Resolve's
 * own, and rect() answers from them.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

void RectTransform::SetAnchorMin(const Vector2& v) {
    if (v == _anchorMin) return;
    _anchorMin = v;
    Resolve(false);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    if (v == _anchorMax) return;
    _anchorMax = v;
    Resolve(false);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Resolve(false);
}

void RectTransform::SetPivot(const Vector2& v) {
    if (v == _pivot) return;
    _pivot = v;
    Resolve(false);
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    Resolve(false);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    Resolve(false);
}

// Moves the lower-left corner and leaves the upper-right one where it is: the size loses the shift
// and the pivot point takes (1 - pivot) of it. With size 100, pivot 0.5 and position 0, offsetMin
// is -50; setting -30 gives shift 20, size 80, position 10, and offsetMax stays 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 shift = v - offsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += shift * (Vector2(1.f) - _pivot);
    Resolve(false);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 shift = v - offsetMax();
    _sizeDelta += shift;
    _anchoredPosition += shift * _pivot;
    Resolve(false);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect parentRect = ParentRect();
    const float parentSize = i == 0 ? parentRect.width : parentRect.height;
    Vector2 delta = _sizeDelta;
    // The size formula solved for sizeDelta: in a parent 400 wide with anchors 0.25 and 0.75 the
    // anchors span 200, so a size of 300 needs a delta of 100.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const {
    if (const Transform* p = parent(); p && p->is(ComponentKind::RectTransform))
        return static_cast<const RectTransform*>(p)->rect();
    return {};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = (_anchorMax - _anchorMin) * parentRect.size() + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The parent's rectangle is measured from the parent's pivot, so the result is already a local
    // position for the child. For a parent from -200 to 200, anchors 0 and 1 and pivot 0.25, x is
    // -200 + 400 * 0.25 = -100.
    return parentRect.min() + parentRect.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// Before the first placement nothing is recorded, so the rectangle is worked out from the parent's
// each time.
Rect RectTransform::rect() const { return _placed ? _placedRect : RectIn(ParentRect()); }

bool RectTransform::ReadByLayout() const {
    auto has = [](const GameObject* o, bool fitters) {
        if (o)
            for (const auto& c : o->components())
                if (c->is(ComponentKind::LayoutGroup) || (fitters && c->is(ComponentKind::ContentSizeFitter))) return true;
        return false;
    };
    const GameObject* go = gameObject();
    return go && (has(go, true) || has(go->parentObject(), false));
}

// Exact comparison is enough, because _placedLocal is the very value Resolve wrote. z is left out:
// the anchor model does not set it, so a change of depth is no outside move.
bool RectTransform::InPlace() const {
    if (!_placed) return false;
    const Vector3 local = localPosition();
    return local.x == _placedLocal.x && local.y == _placedLocal.y && parent() == _placedParent;
}

void RectTransform::RefreshLayout() {
    if (!InPlace()) Resolve(false);
}

void RectTransform::Resolve(bool forceChildren) {
    // SetLocalPosition below can lead back here while the move is under way; the outer call
    // finishes the job.
    if (_placing) return;
    if (ReadByLayout()) gameObject()->NoteTreeChange();
    const Rect parentRect = ParentRect();
    const Vector3 local = localPosition();
    const bool movedFromOutside =
        _placed && (local.x != _placedLocal.x || local.y != _placedLocal.y || parent() != _placedParent);
    // Before the first placement a non-zero local position was set on purpose: keep it too.
    const bool setBeforePlacement = !_placed && (local.x != 0.f || local.y != 0.f);
    // Must come before the target is computed: otherwise the old anchoredPosition would pull the
    // element back and undo the outside move. With an anchor reference of -100, a local x of 20
    // becomes an anchoredPosition of 120.
    if (movedFromOutside || setBeforePlacement)
        _anchoredPosition = Vector2(local) - AnchorReference(parentRect);

    // The new rectangle is recorded before the move, so that children who hear of the move see it.
    const Rect r = RectIn(parentRect);
    const bool rectChanged = !_placed || !(r == _placedRect);
    const Vector3 target(AnchorReference(parentRect) + _anchoredPosition, local.z);
    _placedRect = r;
    _placedLocal = target;
    _placedParent = parent();
    _placed = true;
    if (target != local) {
        _placing = true;
        SetLocalPosition(target);
        _placing = false;
    }

    // The rectangle is relative to the pivot, so a mere move leaves it equal; the children's local
    // positions still hold and the walk can stop here.
    if (!rectChanged && !forceChildren) return;
    if (GameObject* go = gameObject())
        for (auto& child : go->children())
            if (Transform& t = child->transform(); t.is(ComponentKind::RectTransform))
                static_cast<RectTransform&>(t).Resolve(forceChildren);
}

void RectTransform::OnTransformChanged() {
    // Most calls come from a move of an ancestor, which changes nothing here.
    if (_placing || InPlace()) return;
    Resolve(false);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.f}), TransformPoint({r.xMin(), r.yMax(), 0.f}),
            TransformPoint({r.xMax(), r.yMax(), 0.f}), TransformPoint({r.xMax(), r.yMin(), 0.f})};
}

// On false, local is left unwritten. With a scale of 2 and a translation of (100, 50), the screen
// point (300, 150) gives px 200, py 100 and det 4, hence local (100, 50).
bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    // The screen looks along z: solve world.xy(local) = screen for a point of the local z = 0 plane.
    const Matrix4& m = localToWorldMatrix();
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-9f) return false;
    const float px = screen.x - m[3][0], py = screen.y - m[3][1];
    local = Vector2((d * px - b * py) / det, (a * py - c * px) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

void RectTransform::Describe(nlohmann::json& out) const {
    Transform::Describe(out);
    auto v2 = [](const Vector2& v) { return nlohmann::json::array({v.x, v.y}); };
    out["anchorMin"] = v2(_anchorMin);
    out["anchorMax"] = v2(_anchorMax);
    out["pivot"] = v2(_pivot);
    out["anchoredPosition"] = v2(_anchoredPosition);
    out["sizeDelta"] = v2(_sizeDelta);
    const Rect r = rect();
    out["rect"] = nlohmann::json::array({r.x, r.y, r.width, r.height});
}

}  // namespace platform
