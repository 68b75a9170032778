#pragma once
// Engine internal: the order in which a frame's world draw items are sent to Graphics, so that
// items sharing a texture and blend mode go out together as one geometry call.
//
// Contract (the picture is the drawing order's picture, RendererComponent.h): an item may be
// drawn before items that precede it in the drawing order only where their screen rectangles do
// not overlap. Each item joins the latest batch of its texture and blend mode that comes after
// every batch holding an earlier item overlapping it; otherwise it opens a new batch at the end.
// Rectangles are the items' vertex bounds grown by a pixel (the rasteriser snaps corners to
// whole pixels). So draw calls grow with the textures on screen, not with the objects, as long
// as differently textured things do not overlap in between.
//
// Cost: overlaps are looked up in a coarse grid of screen cells; an item that would have to be
// tested against too many others in its cells is simply kept after everything before it (always
// correct, only less batched).
#include <vector>

#include "platform/render/FrameGeometry.h"

namespace platform {

class DrawBatcher {
public:
    // Fills `order` with indices into frame.items, in submission order; returns the number of
    // batches.
    int Order(const FrameGeometry& frame, float screenWidth, float screenHeight, std::vector<int>& order);

private:
    static constexpr int kGrid = 32;         // cells per side
    static constexpr int kMaxTests = 1024;   // overlap tests per item before giving up on batching
    struct Rect {
        float x0, y0, x1, y1;
    };
    struct Batch {
        const Texture* texture;
        bool textured;
        BlendMode blend;
        std::vector<int> items;
    };
    std::vector<Batch> _batches;
    int _batchCount = 0;  // batches in use (the vector keeps the others' storage)
    std::vector<Rect> _rects;
    std::vector<int> _batchOf;
    std::vector<std::vector<int>> _cells;
};

}  // namespace platform
