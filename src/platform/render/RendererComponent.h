#pragma once
// Base of everything drawn in the world (what the game calls "a renderer": sprite, line, trail,
// particle and text renderers). Named RendererComponent so that it does not clash with the
// static Renderer (Renderer.h), which draws the frame.
//
// Drawing order of a frame: ascending sortingOrder; then farther from the camera first (distance
// along the view of sortingPosition(), to a thousandth of a unit, so that tiny rounding does not
// reorder things at the same height); then creation order. Only renderers that are enabled on an
// object active in the scene, and not being destroyed, are drawn.
//
// The picture is this order's picture. To keep draw calls growing with textures rather than with
// objects, the renderer sends items in batches of one texture and blend mode (DrawBatcher.h): an
// item may be sent before items that precede it in this order only where their screen
// rectangles do not overlap. So a game need not invent one sorting layer per object: 200
// monsters, each with its own layer for shadow, figure and bar, take one call per texture as
// long as differently textured things do not overlap in between.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class MeshBuilder;

class RendererComponent : public Behaviour {
public:
    RendererComponent();

    int sortingOrder = 0;

    // Strictly increasing over the process: the last tie-break of the drawing order.
    std::uint64_t creationIndex() const { return _creationIndex; }
    // The point whose distance to the camera sorts this renderer (the object's position).
    virtual Vector3 sortingPosition() const;
    // Adds this renderer's triangles for the frame. Called only while the renderer is drawn.
    virtual void BuildGeometry(MeshBuilder& out) = 0;

    void Describe(nlohmann::json& out) const override;

private:
    std::uint64_t _creationIndex;
};

}  // namespace platform
