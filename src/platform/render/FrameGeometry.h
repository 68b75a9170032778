#pragma once
// One frame of world drawing as built by the renderers, before it is sent to Graphics: screen
// vertices and triangles, cut into draw items (one texture and blend mode each) in drawing order.
// Kept between frames so that building a frame does not allocate once the buffers have grown.
#include <vector>

#include "platform/render/Graphics.h"

namespace platform {

class RendererComponent;

struct DrawItem {
    TexturePtr texture;         // kept alive until the frame is sent
    bool textured = false;      // wants a texture: with none (headless, failed art) it is not drawn
    BlendMode blend = BlendMode::Alpha;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    const RendererComponent* source = nullptr;
    // Screen bounds of the item's vertices, pixels (top-left origin).
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct FrameGeometry {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    std::vector<DrawItem> items;

    void Clear() {
        vertices.clear();
        indices.clear();
        items.clear();
    }
};

}  // namespace platform
