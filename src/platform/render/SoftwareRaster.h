#pragma once
// Engine internal: makes triangles safe for SDL 2.26's software rasteriser before they reach it.
//
// That rasteriser snaps each corner to whole pixels with a float-to-int cast, then interpolates
// texture coordinates and vertex colours in 32-bit integers: every pixel computes
// weight x (texel coordinate) where the weight grows with the triangle's area (eight units per
// square pixel). A large triangle carrying a large texture therefore overflows and reads far
// outside the texture (a full-screen 810 x 1440 background at 1280 x 720 already does), and a
// corner beyond about 2^30 pixels, or not a number, overflows the cast itself. Both crash or
// smear at ordinary screen sizes.
//
// MakeSafe keeps every triangle within those limits without changing the picture:
//   - triangles with a coordinate that is not finite are dropped (nothing sensible to draw);
//   - triangles reaching beyond the viewport (plus a pixel of margin) are clipped to it;
//   - when a triangle's area x (texture side, or 256 for blended vertex colours) could overflow,
//     the submission is cut along a fixed grid of screen cells small enough to stay within
//     the limit, interpolating positions, texture coordinates and colours exactly.
// A submission that needs neither is passed through untouched (same vertices, same indices).
// Cutting is decided for the whole submission, so the two halves of a quad are cut alike and
// shared edges get the same new corners on both sides (no cracks from T-junctions).
#include <cstdint>
#include <span>
#include <vector>

namespace platform::software_raster {

// The layout of SDL_Vertex: position in pixels, colour bytes, texture coordinates.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct Limits {
    float width = 0, height = 0;  // the viewport triangles are drawn into, in pixels
    int textureSide = 0;          // the longer side of the texture in texels, 0 without a texture
};

// Largest value of area (square pixels) x interpolated extent (texels or colour steps) that the
// rasteriser's 32-bit sums hold with a factor-of-two margin.
inline constexpr double kMaxAreaTimesExtent = 134217728.0 / 2.0;  // 2^26

struct Scratch {
    std::vector<Vertex> polygon, next, cell, row;
};

// Appends the submission's triangles to outVertices / outIndices (indices into outVertices, as
// SDL_RenderGeometry takes them). Returns true when it had to drop, clip or cut anything.
bool MakeSafe(std::span<const Vertex> vertices, std::span<const int> indices, const Limits& limits,
              std::vector<Vertex>& outVertices, std::vector<int>& outIndices, Scratch& scratch);

}  // namespace platform::software_raster
