#pragma once
// Builds the triangles of one graphic from quads given in its local space (canvas units) and
// submits them in screen pixels (top-left origin, as Graphics expects). Meshes share one pair of
// buffers kept between frames (drawing is single-threaded and one mesh is built at a time), so
// drawing a graphic allocates nothing once they have grown.
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/ui/Rect.h"

namespace platform {

class UIMesh {
public:
    explicit UIMesh(const Matrix4& localToScreen);
    ~UIMesh();
    UIMesh(const UIMesh&) = delete;
    UIMesh& operator=(const UIMesh&) = delete;

    // A local rectangle with its texture coordinates (uv y down, as textures are stored).
    void AddQuad(const Rect& local, const Vector2& uvMin, const Vector2& uvMax, const Color& color);
    void AddQuad(const Rect& local, const Color& color) { AddQuad(local, {0, 0}, {1, 1}, color); }
    bool empty() const { return _vertices.empty(); }
    // Submits what was added and starts over (the next texture).
    void Submit(const Texture* texture);

    // A local point in screen pixels, top-left origin.
    Vector2 ToPixels(const Vector2& local) const;

private:
    Matrix4 _toScreen;
    std::vector<Vertex2D>& _vertices;
    std::vector<int>& _indices;
};

}  // namespace platform
