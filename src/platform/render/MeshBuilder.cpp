/*
 * Turns world-space shapes into screen vertices, indices and draw items appended to a shared
 * FrameGeometry. Begin pushes an item that marks where the buffers stand, the Add calls append
 * behind it, and End measures what was added, then keeps the item or cuts the buffers back to the
 * mark. Items therefore cannot nest, and nothing else may append to the frame while one is open.
 * Only asserts check this pairing.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

void MeshBuilder::Begin(const TexturePtr& texture, bool textured, BlendMode blend, const RendererComponent* source) {
    assert(!_open && "MeshBuilder::Begin: the previous item is still open");
    _open = true;
    // A region set for the previous item must not leak into this one, so SetUVRegion has to be
    // called after Begin.
    _uvMin = Vector2(0.f);
    _uvSize = Vector2(1.f);
    DrawItem item;
    item.texture = texture;
    item.textured = textured;
    item.blend = blend;
    item.firstVertex = static_cast<int>(_out.vertices.size());
    item.firstIndex = static_cast<int>(_out.indices.size());
    item.source = source;
    _out.items.push_back(std::move(item));
}

void MeshBuilder::SetUVRegion(const Vector2& uvMin, const Vector2& uvMax) {
    _uvMin = uvMin;
    _uvSize = uvMax - uvMin;
}

int MeshBuilder::AddVertex(const Vector3& world, const Color& color, const Vector2& uv) {
    assert(_open && "MeshBuilder::AddVertex outside Begin/End");
    _out.vertices.push_back({_view.ToScreenPoint(world), color, _uvMin + _uvSize * uv});
    // Indices are relative to the item: if it began at vertex 100 and the buffer now holds 103,
    // this returns 2.
    return static_cast<int>(_out.vertices.size()) - 1 - _out.items.back().firstVertex;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    assert(_open && "MeshBuilder::AddTriangle outside Begin/End");
    _out.indices.push_back(a);
    _out.indices.push_back(b);
    _out.indices.push_back(c);
}

void MeshBuilder::AddQuad(const Vector3 (&corners)[4], const Color& color, const Vector2 (&uvs)[4]) {
    const int i0 = AddVertex(corners[0], color, uvs[0]);
    AddVertex(corners[1], color, uvs[1]);
    AddVertex(corners[2], color, uvs[2]);
    AddVertex(corners[3], color, uvs[3]);
    AddTriangle(i0, i0 + 1, i0 + 2);
    AddTriangle(i0, i0 + 2, i0 + 3);
}

namespace {

// The direction of d as seen by the camera (its part in the view plane), or zero.
Vector3 InViewPlane(const Vector3& d, const Vector3& forward) {
    // Removes the part of d along the view, which needs forward to be of unit length. A segment
    // seen end-on leaves almost nothing and gives zero instead of a division by a tiny length.
    const Vector3 p = d - glm::dot(d, forward) * forward;
    const float len = glm::length(p);
    return len > 1e-6f ? p / len : Vector3(0.f);
}

}  // namespace

void MeshBuilder::AddStrip(std::span<const Vector3> points, std::span<const float> widths,
                           std::span<const Color> colors, std::span<const float> u) {
    const std::size_t n = points.size();
    // A span shorter than points adds nothing at all; surplus entries in a longer one are ignored.
    if (n < 2 || widths.size() < n || colors.size() < n || u.size() < n) return;
    const Vector3 forward = _view.forward();
    Vector3 lastSide = _view.right();
    const int first = vertexCountInItem();
    for (std::size_t i = 0; i < n; ++i) {
        // At a joint the ribbon's cross direction bisects the two segments' (no mitre: the
        // game's lines and trails bend gently).
        const Vector3 in = i > 0 ? InViewPlane(points[i] - points[i - 1], forward) : Vector3(0.f);
        const Vector3 out = i + 1 < n ? InViewPlane(points[i + 1] - points[i], forward) : Vector3(0.f);
        Vector3 along = in + out;
        // Where the line doubles back, in and out cancel, as (1, 0, 0) and (-1, 0, 0) do; the
        // outgoing segment then decides.
        if (glm::length(along) < 1e-6f) along = glm::length(out) > 0.f ? out : in;
        Vector3 side = lastSide;
        // With no usable direction, as at repeated points, the previous point's side is kept, or
        // the view's right at the start, so the ribbon does not collapse.
        if (glm::length(along) > 1e-6f) side = glm::normalize(glm::cross(forward, glm::normalize(along)));
        lastSide = side;
        const Vector3 half = side * (widths[i] * 0.5f);
        AddVertex(points[i] + half, colors[i], {u[i], 0.f});
        AddVertex(points[i] - half, colors[i], {u[i], 1.f});
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A point owns two vertices, so segment 1 starts at first + 2 and its triangles are (2, 3,
        // 5) and (2, 5, 4), counted from first.
        const int a = first + static_cast<int>(2 * i);
        AddTriangle(a, a + 1, a + 3);
        AddTriangle(a, a + 3, a + 2);
    }
}

int MeshBuilder::vertexCountInItem() const {
    return static_cast<int>(_out.vertices.size()) - _out.items.back().firstVertex;
}

void MeshBuilder::End() {
    assert(_open && "MeshBuilder::End without Begin");
    _open = false;
    DrawItem& item = _out.items.back();
    item.vertexCount = static_cast<int>(_out.vertices.size()) - item.firstVertex;
    item.indexCount = static_cast<int>(_out.indices.size()) - item.firstIndex;
    bool keep = item.indexCount > 0;
    if (keep) {
        // A NaN coordinate fails both comparisons and leaves the bounds alone. If no vertex has a
        // usable x, x1 stays at minus infinity and the item is dropped.
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const Vector2 p = _out.vertices[i].position;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        keep = x1 >= 0.f && y1 >= 0.f && x0 <= _view.screenWidth() && y0 <= _view.screenHeight();
        item.minX = x0;
        item.minY = y0;
        item.maxX = x1;
        item.maxY = y1;
    }
    if (!keep) {
        // Restores the buffers to the marks taken in Begin. The pop comes last because item refers
        // to the element it removes.
        _out.vertices.resize(item.firstVertex);
        _out.indices.resize(item.firstIndex);
        _out.items.pop_back();
    }
}

}  // namespace platform
