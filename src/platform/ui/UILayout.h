#pragma once
// One canvas update of a UI tree, top-down over its active objects: each element is brought in
// line with its anchors, widgets refresh their looks from their state (Selectable::UpdateVisuals),
// then the size fitter and the layout group of the object run, so a parent's size is settled
// before its children are placed.
namespace platform {

class RectTransform;

class UILayout {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace platform
