/*
 * Makes a triangle list fit for the rasteriser in two passes over the same indices. The first pass
 * in MakeSafe only measures, and sets one flag for clipping and one for cutting; when both stay
 * false the input is appended as it came. Otherwise the second pass runs each usable triangle
 * through ClipTo, one straight line at a time, and EmitFan turns the convex polygon that is left
 * back into triangles. Clipping comes before cutting, so the grid loops walk just the cells near
 * the viewport. The vectors in Scratch hold the polygons between steps.
 */
#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform::software_raster {
namespace {

constexpr float kMargin = 1.f;  // pixels beyond the viewport kept, so edges rasterise as before

bool Finite(const Vertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

bool SameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Half the absolute cross product, so the winding does not matter. The differences and products
// are taken in double, where large float coordinates lose less. Corners (0,0), (1280,0) and
// (0,720) give 460800.
double Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                    (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x)) *
           0.5;
}

// What the rasteriser interpolates across the triangle, in steps (texels or colour levels).
double Extent(const Vertex& a, const Vertex& b, const Vertex& c, int textureSide) {
    double extent = 0;
    if (textureSide > 0) {
        // Starts at 1, so coordinates inside 0..1 count as the full texture side; repeats beyond
        // that raise it. A side of 1440 gives 1441 with u and v up to 1, and 4321 when one of them
        // reaches 3.
        float reach = 1.f;
        for (const Vertex* v : {&a, &b, &c}) reach = std::max({reach, std::abs(v->u), std::abs(v->v)});
        extent = static_cast<double>(textureSide) * reach + 1.0;
    }
    // Comparing b and c with a is enough, since equal colours there also make b and c equal. A
    // flat colour adds nothing to the extent.
    if (!SameColour(a, b) || !SameColour(a, c)) extent = std::max(extent, 256.0);
    return extent;
}

// The borders count as inside, matching the >= and <= in ClipTo, so a corner exactly on the margin
// does not force clipping. A NaN position fails the comparisons.
bool Inside(const Vertex& v, const Limits& l) {
    return v.x >= -kMargin && v.y >= -kMargin && v.x <= l.width + kMargin && v.y <= l.height + kMargin;
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Computed in float because b - a can be negative: from 200 to 100 at t = 0.25 gives 175.
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Where the edge p-q crosses the line `axis` = c. The endpoints are taken in a fixed order so that
// two triangles sharing the edge get bit-identical corners there.
Vertex Cross(Vertex p, Vertex q, int axis, float c) {
    if (std::tie(q.x, q.y) < std::tie(p.x, p.y)) std::swap(p, q);
    const float pc = axis == 0 ? p.x : p.y, qc = axis == 0 ? q.x : q.y;
    // ClipTo calls this for an edge with one end on each side of the line, so the two coordinates
    // differ; the fallback of 0 keeps a degenerate edge from dividing by zero. From x = -11 to x =
    // 9 with c = -1, t is 0.5.
    const float t = qc != pc ? (c - pc) / (qc - pc) : 0.f;
    Vertex v;
    // The coordinate on the cut axis is set to c itself, not interpolated. A rounded value could
    // land just beside the line and fail the next test against that same line.
    v.x = axis == 0 ? c : p.x + (q.x - p.x) * t;
    v.y = axis == 1 ? c : p.y + (q.y - p.y) * t;
    v.u = p.u + (q.u - p.u) * t;
    v.v = p.v + (q.v - p.v) * t;
    v.r = LerpByte(p.r, q.r, t);
    v.g = LerpByte(p.g, q.g, t);
    v.b = LerpByte(p.b, q.b, t);
    v.a = LerpByte(p.a, q.a, t);
    return v;
}

// Keeps the part of the convex polygon `in` where coordinate `axis` is >= c (keepAbove) or <= c.
void ClipTo(const std::vector<Vertex>& in, int axis, float c, bool keepAbove, std::vector<Vertex>& out) {
    // `in` and `out` must be different vectors, since the output is emptied before the input is
    // read.
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& cur = in[i];
        const Vertex& nxt = in[(i + 1) % n];
        const float a = axis == 0 ? cur.x : cur.y, b = axis == 0 ? nxt.x : nxt.y;
        const bool inCur = keepAbove ? a >= c : a <= c;
        const bool inNxt = keepAbove ? b >= c : b <= c;
        // A kept corner goes out before the crossing on the edge that leaves it, which preserves
        // the winding. A triangle with one corner beyond the line comes out with four corners, and
        // one wholly beyond it comes out empty.
        if (inCur) out.push_back(cur);
        if (inCur != inNxt) out.push_back(Cross(cur, nxt, axis, c));
    }
}

// Each triangle gets corners of its own: SDL turns two triangles that share two corner indices
// and form an upright rectangle into a blit, whose rounding of the rectangle differs from the
// triangles' fill rule, and the cut pieces would then show one-pixel seams.
void EmitFan(const std::vector<Vertex>& polygon, std::vector<Vertex>& outV, std::vector<int>& outI) {
    // A polygon of n corners gives n - 2 triangles around corner 0, which is correct because the
    // polygon is convex. Fewer than three corners give none; writing the test as i + 1 < size also
    // keeps an empty polygon from wrapping below zero.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const int base = static_cast<int>(outV.size());
        outV.push_back(polygon[0]);
        outV.push_back(polygon[i]);
        outV.push_back(polygon[i + 1]);
        outI.insert(outI.end(), {base, base + 1, base + 2});
    }
}

void Bounds(const std::vector<Vertex>& p, float& x0, float& y0, float& x1, float& y1) {
    x0 = y0 = INFINITY;
    x1 = y1 = -INFINITY;
    for (const Vertex& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
}

}  // namespace

// Earlier contents of the output vectors stay, and new indices are offset past them. One or two
// indices left over after the last full triple are ignored.
bool MakeSafe(std::span<const Vertex> vertices, std::span<const int> indices, const Limits& limits,
              std::vector<Vertex>& outVertices, std::vector<int>& outIndices, Scratch& scratch) {
    const int count = static_cast<int>(vertices.size());
    const std::size_t triangles = indices.size() / 3;
    // No triangle covers more than this once clipped, so a huge one reaching far off screen is
    // judged by what can remain of it. At 1280 x 720 it is 1282 * 722 = 925604.
    const double screenArea = (static_cast<double>(limits.width) + 2 * kMargin) * (limits.height + 2 * kMargin);
    bool clip = false;
    double worstExtent = 0;
    bool cut = false;
    for (std::size_t t = 0; t < triangles; ++t) {
        const int i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) {
            // Forces the second pass, which skips this triangle; the plain copy below would hand
            // the bad index on.
            clip = true;
            continue;
        }
        const Vertex &a = vertices[i0], &b = vertices[i1], &c = vertices[i2];
        if (!Finite(a) || !Finite(b) || !Finite(c) || !Inside(a, limits) || !Inside(b, limits) || !Inside(c, limits))
            clip = true;
        // Must come before Extent: an infinite texture coordinate would make worstExtent infinite
        // and shrink the grid to its smallest cells.
        if (!Finite(a) || !Finite(b) || !Finite(c)) continue;
        const double extent = Extent(a, b, c, limits.textureSide);
        worstExtent = std::max(worstExtent, extent);
        // Half of a 1280 x 720 screen with extent 1441 gives 460800 * 1441 = 664012800, above
        // 67108864, so the submission is cut.
        if (std::min(Area(a, b, c), screenArea) * extent > kMaxAreaTimesExtent) cut = true;
    }
    if (!clip && !cut) {
        const int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
        for (std::size_t k = 0; k < triangles * 3; ++k) outIndices.push_back(base + indices[k]);
        return false;
    }

    // Cells small enough that any piece of a triangle inside one stays within the limit.
    const float cellSide =
        cut ? std::max(4.f, std::floor(static_cast<float>(std::sqrt(kMaxAreaTimesExtent / worstExtent)))) : 0.f;
    // poly and tmp take turns as source and target; after the four viewport cuts the result is
    // back in poly.
    std::vector<Vertex>& poly = scratch.polygon;
    std::vector<Vertex>& tmp = scratch.next;
    for (std::size_t t = 0; t < triangles; ++t) {
        const int i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        if (!Finite(vertices[i0]) || !Finite(vertices[i1]) || !Finite(vertices[i2])) continue;
        poly.assign({vertices[i0], vertices[i1], vertices[i2]});
        ClipTo(poly, 0, -kMargin, true, tmp);
        ClipTo(tmp, 0, limits.width + kMargin, false, poly);
        ClipTo(poly, 1, -kMargin, true, tmp);
        ClipTo(tmp, 1, limits.height + kMargin, false, poly);
        if (poly.size() < 3) continue;
        if (!cut) {
            EmitFan(poly, outVertices, outIndices);
            continue;
        }
        float x0, y0, x1, y1;
        Bounds(poly, x0, y0, x1, y1);
        // Grid lines lie at multiples of cellSide from zero, not from the polygon's own edge, so
        // neighbouring triangles are cut along the same lines. Extent 1441 gives a side of
        // floor(sqrt(67108864 / 1441)) = 215, and a polygon starting at x = -1 begins with the
        // column at -215.
        for (float cx = std::floor(x0 / cellSide) * cellSide; cx < x1; cx += cellSide) {
            ClipTo(poly, 0, cx, true, tmp);
            ClipTo(tmp, 0, cx + cellSide, false, scratch.cell);
            if (scratch.cell.size() < 3) continue;
            float sx0, sy0, sx1, sy1;
            Bounds(scratch.cell, sx0, sy0, sx1, sy1);
            // Rows span just this column's piece, so a slanted triangle does not visit cells far
            // above or below it. EmitFan drops a row left with fewer than three corners.
            for (float cy = std::floor(sy0 / cellSide) * cellSide; cy < sy1; cy += cellSide) {
                ClipTo(scratch.cell, 1, cy, true, tmp);
                ClipTo(tmp, 1, cy + cellSide, false, scratch.row);
                EmitFan(scratch.row, outVertices, outIndices);
            }
        }
    }
    return true;
}

}  // namespace platform::software_raster
