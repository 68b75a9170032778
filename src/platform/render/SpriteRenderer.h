#pragma once
// A sprite drawn as a quad in its object's local x-y plane, centred on the sprite's pivot and as
// large as the sprite's world size, transformed by the object's full world matrix. An object
// turned (90, 0, 0) therefore lies flat on the battlefield and faces the camera. A null sprite
// draws nothing.
#include "platform/render/RendererComponent.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class SpriteDrawMode { Simple };

class SpriteRenderer : public RendererComponent {
public:
    SpritePtr sprite;
    Color color = Color::white();  // multiplies the art; alpha fades it
    bool flipX = false;            // mirrors the art across the object's local y axis
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    // The quad's corners in the world, counter-clockwise from the art's bottom-left (before
    // flipping); false without a sprite.
    bool WorldCorners(Vector3 (&corners)[4]) const;

    void BuildGeometry(MeshBuilder& out) override;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
