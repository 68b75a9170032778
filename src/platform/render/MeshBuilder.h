#pragma once
// What a renderer writes its triangles with: world-space vertices, projected at once to screen
// pixels by the frame's view. A renderer opens an item per texture (Begin), adds vertices and
// triangles (indices count from the item's first vertex), and closes it (End); an item that lies
// wholly off the screen or has no triangle is dropped at End.
#include <span>

#include "platform/render/FrameGeometry.h"
#include "platform/render/RenderView.h"

namespace platform {

class MeshBuilder {
public:
    MeshBuilder(const RenderView& view, FrameGeometry& out) : _view(view), _out(out) {}

    const RenderView& view() const { return _view; }

    // textured: the item needs `texture` to be drawn (null texture with textured = false draws
    // plain vertex colour).
    void Begin(const TexturePtr& texture, bool textured, BlendMode blend, const RendererComponent* source);
    // The item's uvs, given 0..1 over the art, land in this region of the texture (a sprite's
    // place on an atlas page). Begin resets it to the whole texture.
    void SetUVRegion(const Vector2& uvMin, const Vector2& uvMax);
    int AddVertex(const Vector3& world, const Color& color, const Vector2& uv);
    void AddTriangle(int a, int b, int c);
    // Corners counter-clockwise from bottom-left; uvs in the same order.
    void AddQuad(const Vector3 (&corners)[4], const Color& color, const Vector2 (&uvs)[4]);
    // A ribbon through `points` (at least 2): at each point it is widths[i] wide across the line,
    // in the camera's view plane; u runs along it as given, v is 0 on one edge and 1 on the other.
    void AddStrip(std::span<const Vector3> points, std::span<const float> widths, std::span<const Color> colors,
                  std::span<const float> u);
    void End();

    int vertexCountInItem() const;

private:
    const RenderView& _view;
    FrameGeometry& _out;
    bool _open = false;
    Vector2 _uvMin{0.f}, _uvSize{1.f};
};

}  // namespace platform
