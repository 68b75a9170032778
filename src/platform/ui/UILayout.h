#pragma once
// One canvas update of a UI tree, top-down over its active objects: each element is brought in
// line with its anchors, widgets refresh their looks from their state (Selectable::UpdateVisuals),
// then the size fitter and the layout group of the object run, so a parent's size is settled
// before its children are placed.
//
// Layout only on change: a layout reads the tree's shape and the rectangles its groups and fitters
// read (every change to either raises the tree's revision, GameObject::treeRevision;
// RectTransform::ReadByLayout) and the settings of its texts, fitters and groups (noted,
// LayoutInput.h). When none of these changed since the last layout, another would
// change nothing, so Update refreshes only the widgets' looks, which follow state the layout does
// not see (the pressed widget, interactable, a caret's blink). A layout that moved something
// leaves the revision raised, so the next update lays out again, until a layout moves nothing:
// the same settled result as laying out every frame.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;
class RectTransform;
class Selectable;

// What the last layout of a tree read, kept by its canvas.
struct LayoutRecord {
    bool valid = false;          // a layout ran and was recorded
    bool running = false;        // an update of this tree is under way
    std::uint64_t revision = 0;  // the tree's revision as that layout began
    std::vector<Handle<Component>> inputs;        // texts, fitters and groups on active objects
    std::vector<Handle<Selectable>> selectables;  // the widgets, in walk order
};

class UILayout {
public:
    // Lays the tree out, unconditionally.
    static void Rebuild(RectTransform& root);
    // Lays the tree out if anything it reads changed since the record was made (recording
    // again), else refreshes the widgets' looks alone. Returns whether it laid the tree out.
    static bool Update(RectTransform& root, LayoutRecord& record);
};

}  // namespace platform
