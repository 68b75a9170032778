/*
 * Collects quads as pixel-space triangles and sends them to Graphics in batches, one texture per
 * Submit. A mesh claims the shared buffers for its lifetime: the constructor marks them in use and
 * the destructor frees them, so one mesh must be destroyed before the next is made.
 */
#include "platform/ui/UIMesh.h"

#include "platform/render/Screen.h"

#include <cassert>

namespace platform {
namespace {

struct Buffers {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    bool inUse = false;
};

Buffers& Shared() {
    static Buffers buffers;
    return buffers;
}

}  // namespace

UIMesh::UIMesh(const Matrix4& localToScreen)
    : _toScreen(localToScreen), _vertices(Shared().vertices), _indices(Shared().indices) {
    assert(!Shared().inUse && "UIMesh: one mesh at a time");
    Shared().inUse = true;
    _vertices.clear();
    _indices.clear();
}

UIMesh::~UIMesh() {
    // Quads added after the last Submit are dropped, not drawn. Clearing keeps the capacity for
    // the next mesh.
    _vertices.clear();
    _indices.clear();
    Shared().inUse = false;
}

Vector2 UIMesh::ToPixels(const Vector2& local) const {
    const Vector4 world = _toScreen * Vector4(local, 0.f, 1.f);
    // Flips y from a bottom-left to a top-left origin: on a screen 1080 high, y 100 becomes 980.
    return {world.x, static_cast<float>(Screen::height()) - world.y};
}

void UIMesh::AddQuad(const Rect& local, const Vector2& uvMin, const Vector2& uvMax, const Color& color) {
    if (local.width <= 0 || local.height <= 0) return;
    const int base = static_cast<int>(_vertices.size());
    // Bottom-left, top-left, top-right, bottom-right; texture v runs downwards.
    // Corner order as Graphics::Submit asks (counter-clockwise from the bottom-left).
    _vertices.push_back({ToPixels({local.xMin(), local.yMin()}), color, {uvMin.x, uvMax.y}});
    _vertices.push_back({ToPixels({local.xMax(), local.yMin()}), color, {uvMax.x, uvMax.y}});
    _vertices.push_back({ToPixels({local.xMax(), local.yMax()}), color, {uvMax.x, uvMin.y}});
    _vertices.push_back({ToPixels({local.xMin(), local.yMax()}), color, {uvMin.x, uvMin.y}});
    // Two triangles share the diagonal from corner 0 to corner 2; a second quad has base 4 and
    // adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void UIMesh::Submit(const Texture* texture) {
    if (!_vertices.empty()) Graphics::Submit(texture, _vertices, _indices);
    _vertices.clear();
    _indices.clear();
}

}  // namespace platform
