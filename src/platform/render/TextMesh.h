#pragma once
// Text drawn in the world (the level digit on an ability slot), in its object's local x-y plane
// like a sprite. Size rule: one pixel of the font at fontSize is characterSize / 10 world units
// (sprites have 10 authored pixels per unit), so fontSize 40 with characterSize 0.25 gives a
// line one unit tall. Lines are split at '\n'; the anchor places the whole block on the object
// and also aligns each line. The glyphs are white tinted by color; headless nothing is drawn but
// the size is still known.
#include <string>

#include "platform/render/RendererComponent.h"
#include "platform/ui/TextAnchor.h"  // the same anchors as UI text

namespace platform {

class TextMesh : public RendererComponent {
public:
    std::string text;
    int fontSize = 40;           // pixels of the font (at the art's authored scale)
    float characterSize = 0.25f;  // world units per 10 font pixels
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // The block's size in local units (width of the widest line, height of all lines).
    Vector2 localSize() const;

    void BuildGeometry(MeshBuilder& out) override;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
