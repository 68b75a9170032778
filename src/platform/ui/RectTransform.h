#pragma once
// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
//
// Units: local values (anchoredPosition, sizeDelta, rect) are canvas units, i.e. pixels of the
// 1080 x 1920 reference screen. World values (position(), GetWorldCorners) are screen pixels with
// the origin at the bottom-left corner, x right, y up, because the canvas root is placed and scaled
// onto the screen; so a UI element's position() can be compared with Input's pointer position and
// with Camera::WorldToScreenPoint directly.
//
// The anchor model: the anchors are fractions of the parent's rectangle; the element's size is
// (anchorMax - anchorMin) * parent size + sizeDelta; its pivot sits at the point between the
// anchors chosen by the pivot, plus anchoredPosition. The local position of the Transform is kept
// equal to that point at all times: a setter here moves it at once, and a change of the parent's
// rectangle moves the children. Moving the element through the Transform (SetPosition,
// SetLocalPosition, SetParent) is allowed too: anchoredPosition is then derived from the new local
// position, which after SetParent is whatever the Transform kept (world position or local values).
#include <array>

#include "platform/core/Transform.h"
#include "platform/ui/Rect.h"

namespace platform {

class RectTransform : public Transform {
public:
    RectTransform() { AddKind(ComponentKind::RectTransform); }
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Changing the pivot keeps anchoredPosition, so the rectangle moves around the new pivot.
    Vector2 pivot() const { return _pivot; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& v);
    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1.f) - _pivot); }
    void SetOffsetMax(const Vector2& v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space, relative to the pivot (canvas units).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels (bottom-left origin).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The point of this element's plane under a screen point, in local space. False when the
    // element is turned edge-on to the screen.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    // Engine (canvas updates): brings this element and, when its rectangle changed, its children
    // in line with the anchor model.
    void RefreshLayout();

    void Describe(nlohmann::json& out) const override;

protected:
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Placed, and not moved or re-parented through the Transform since.
    bool InPlace() const;
    // Whether the canvas layout reads this rectangle: a group or a fitter here, or a group on the
    // parent (directly, or through the preferred sizes of the element and its text). Every input
    // of the anchor model passes through Resolve, which then tells the tree to lay out again;
    // elsewhere (a slider's fill, a panel sliding in) Resolve itself placed all there is to place,
    // and the rectangles below follow it at once, each asking the same of its own readers.
    bool ReadByLayout() const;
    // Takes anchoredPosition from the local position if the Transform was moved from outside,
    // then places the local position; children follow when the rectangle changed (or always).
    void Resolve(bool forceChildren);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0.f};
    Vector2 _sizeDelta{100.f, 100.f};

    // What this class last wrote into the Transform, to tell outside moves from our own, and the
    // rectangle as of then (kept equal to the anchor model's: every input to it resolves again).
    Vector3 _placedLocal{0.f};
    const Transform* _placedParent = nullptr;
    Rect _placedRect;
    bool _placed = false;
    bool _placing = false;
};

}  // namespace platform
