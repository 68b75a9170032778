/*
 * Groups a frame's draw items in one pass over the drawing order. For each item, the grid cells it
 * covers give the earlier items near it; the highest batch among those it overlaps becomes a
 * floor, and a search from the newest batch down to that floor looks for the same texture and
 * blend state. Only then is the item entered in the grid, so it never meets itself. The member
 * vectors are scratch, reset at the start of each call and kept for their storage.
 */
#include "platform/render/DrawBatcher.h"

#include <algorithm>
#include <cmath>

namespace platform {

int DrawBatcher::Order(const FrameGeometry& frame, float screenWidth, float screenHeight, std::vector<int>& order) {
    order.clear();
    const int n = static_cast<int>(frame.items.size());
    _rects.assign(n, Rect{0, 0, 0, 0});
    _batchOf.assign(n, -1);
    _cells.resize(kGrid * kGrid);
    for (auto& cell : _cells) cell.clear();
    // Must run before the count is zeroed: a slot still holding last frame's indices would put
    // them into the new order.
    for (int b = 0; b < _batchCount; ++b) _batches[b].items.clear();
    _batchCount = 0;

    const float cellW = std::max(screenWidth, 1.f) / kGrid, cellH = std::max(screenHeight, 1.f) / kGrid;
    auto cellRange = [&](float lo, float hi, float size, int& first, int& last) {
        // NaN bounds land in cell 0 (such an item is dropped by the back end anyway).
        const float a = std::floor(lo / size), b = std::floor(hi / size);
        first = std::isfinite(a) ? static_cast<int>(std::clamp(a, 0.f, float(kGrid - 1))) : 0;
        last = std::isfinite(b) ? static_cast<int>(std::clamp(b, 0.f, float(kGrid - 1))) : kGrid - 1;
        if (last < first) last = first;
    };

    for (int i = 0; i < n; ++i) {
        const DrawItem& item = frame.items[i];
        const Rect r{item.minX - 1.f, item.minY - 1.f, item.maxX + 1.f, item.maxY + 1.f};
        _rects[i] = r;
        int cx0, cx1, cy0, cy1;
        cellRange(r.x0, r.x1, cellW, cx0, cx1);
        cellRange(r.y0, r.y1, cellH, cy0, cy1);

        // The latest batch holding an earlier item this one overlaps.
        int floor = -1, tests = 0;
        for (int cy = cy0; cy <= cy1 && floor < _batchCount - 1; ++cy)
            for (int cx = cx0; cx <= cx1 && floor < _batchCount - 1; ++cx)
                for (int j : _cells[cy * kGrid + cx]) {
                    // The break leaves only the innermost loop; raising the floor to the newest
                    // batch ends the outer two through their conditions.
                    if (++tests > kMaxTests) {
                        floor = _batchCount - 1;
                        break;
                    }
                    const Rect& o = _rects[j];
                    if (_batchOf[j] > floor && r.x0 < o.x1 && o.x0 < r.x1 && r.y0 < o.y1 && o.y0 < r.y1)
                        floor = _batchOf[j];
                }

        int target = -1;
        // The floor batch itself is allowed, since items join a batch in drawing order. With A and
        // C on one texture and B on another, a C overlapping B gets floor 1 and opens batch 2;
        // overlapping nothing, it joins batch 0.
        for (int b = _batchCount - 1; b >= std::max(floor, 0); --b) {
            const Batch& batch = _batches[b];
            if (batch.texture == item.texture.get() && batch.textured == item.textured && batch.blend == item.blend) {
                target = b;
                break;
            }
        }
        if (target < 0) {
            if (_batchCount == static_cast<int>(_batches.size())) _batches.push_back({});
            Batch& fresh = _batches[_batchCount];
            fresh.texture = item.texture.get();
            fresh.textured = item.textured;
            fresh.blend = item.blend;
            target = _batchCount++;
        }
        _batches[target].items.push_back(i);
        _batchOf[i] = target;
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) _cells[cy * kGrid + cx].push_back(i);
    }
    for (int b = 0; b < _batchCount; ++b) order.insert(order.end(), _batches[b].items.begin(), _batches[b].items.end());
    return _batchCount;
}

}  // namespace platform
