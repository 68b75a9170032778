#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/SoftwareRaster.h"

using namespace platform::software_raster;

namespace {

Vertex V(float x, float y, float u, float v, std::uint8_t a = 255) { return {x, y, 255, 255, 255, a, u, v}; }

double Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2;
}

struct Output {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool changed = false;
};

Output MakeSafeOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices, Limits limits) {
    Output out;
    Scratch scratch;
    out.changed = MakeSafe(vertices, indices, limits, out.vertices, out.indices, scratch);
    return out;
}

// A full-screen quad in the corner order Graphics::Submit asks for.
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1) {
    return {V(x0, y1, 0, 1), V(x1, y1, 1, 1), V(x1, y0, 1, 0), V(x0, y0, 0, 0)};
}
const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};

TEST(SoftwareRaster, SafeTrianglesPassThroughUnchanged) {
    const auto quad = Quad(10, 10, 110, 60);
    const Output out = MakeSafeOf(quad, kQuad, {540, 960, 64});
    EXPECT_FALSE(out.changed);
    ASSERT_EQ(out.vertices.size(), 4u);
    EXPECT_EQ(out.indices, kQuad);
    EXPECT_EQ(out.vertices[2].x, 110.f);
}

// The fault behind the crashes: a large quad with a large texture overflows the rasteriser's
// 32-bit interpolation. Every piece must stay within the limit, inside the viewport, cover the
// same area and keep the texture mapping of the whole (u grows with x, v with y here).
TEST(SoftwareRaster, LargeTexturedQuadsAreCutWithinTheLimit) {
    struct Case {
        float w, h;
        int texture;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {1280, 720, 1440, 0, 0, 1280, 720},         // full screen background, landscape
        {8192, 960, 4096, -50, -50, 8300, 1000},    // wider than the screen: clipped too
        {960, 8192, 2880, 0, 0, 960, 8192},         // tall
        {540, 960, 200, 100, 100, 300, 300},        // small: passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " texture " << c.texture);
        const Output out = MakeSafeOf(Quad(c.x0, c.y0, c.x1, c.y1), kQuad, {c.w, c.h, c.texture});
        double area = 0;
        ASSERT_EQ(out.indices.size() % 3, 0u);
        for (std::size_t k = 0; k < out.indices.size(); k += 3) {
            const Vertex &a = out.vertices[out.indices[k]], &b = out.vertices[out.indices[k + 1]],
                         &d = out.vertices[out.indices[k + 2]];
            const double piece = Area(a, b, d);
            area += piece;
            EXPECT_LE(piece * (c.texture + 1), kMaxAreaTimesExtent);
            for (const Vertex* v : {&a, &b, &d}) {
                EXPECT_GE(v->x, -1.f);
                EXPECT_LE(v->x, c.w + 1.f);
                EXPECT_GE(v->y, -1.f);
                EXPECT_LE(v->y, c.h + 1.f);
                EXPECT_NEAR(v->u, (v->x - c.x0) / (c.x1 - c.x0), 1e-4);
                EXPECT_NEAR(v->v, (v->y - c.y0) / (c.y1 - c.y0), 1e-4);
            }
        }
        const double visible = (std::min(c.x1, c.w + 1) - std::max(c.x0, -1.f)) *
                               double(std::min(c.y1, c.h + 1) - std::max(c.y0, -1.f));
        EXPECT_NEAR(area, visible, visible * 1e-4);
    }
}

// Cut pieces must not share corners between consecutive triangles: SDL would blit such pairs as
// rectangles and round them differently from the triangles around them (one-pixel seams).
TEST(SoftwareRaster, CutPiecesNeverShareCorners) {
    const Output out = MakeSafeOf(Quad(0, 0, 1280, 720), kQuad, {1280, 720, 1440});
    ASSERT_TRUE(out.changed);
    ASSERT_GT(out.indices.size(), 6u);
    for (std::size_t k = 0; k < out.indices.size(); ++k) EXPECT_EQ(out.indices[k], static_cast<int>(k));
}

TEST(SoftwareRaster, BlendedColoursAreCutEvenWithoutATexture) {
    std::vector<Vertex> gradient = Quad(0, 0, 2560, 1440);
    gradient[0].a = 0;  // a fade across the whole screen
    const Output out = MakeSafeOf(gradient, kQuad, {2560, 1440, 0});
    ASSERT_TRUE(out.changed);
    for (std::size_t k = 0; k < out.indices.size(); k += 3)
        EXPECT_LE(Area(out.vertices[k], out.vertices[k + 1], out.vertices[k + 2]) * 256, kMaxAreaTimesExtent);
    // A plain colour fill has nothing to interpolate: left whole.
    EXPECT_FALSE(MakeSafeOf(Quad(0, 0, 2560, 1440), kQuad, {2560, 1440, 0}).changed);
}

TEST(SoftwareRaster, BrokenTrianglesAreDroppedAndTheRestKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3e9f;  // beyond what a float-to-int cast holds
    std::vector<Vertex> v = {V(10, 10, 0, 0), V(50, 10, 1, 0), V(50, 50, 1, 1), V(nan, 10, 0, 0), V(huge, 20, 0, 0)};
    const Output out = MakeSafeOf(v, {0, 1, 2, 0, 3, 2, 0, 1, 7, 0, 4, 2}, {540, 960, 16});
    EXPECT_TRUE(out.changed);
    double area = 0;
    for (std::size_t k = 0; k < out.indices.size(); k += 3) {
        for (int q = 0; q < 3; ++q) {
            const Vertex& p = out.vertices[out.indices[k + q]];
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_LE(p.x, 541.f);
        }
        area += Area(out.vertices[out.indices[k]], out.vertices[out.indices[k + 1]],
                     out.vertices[out.indices[k + 2]]);
    }
    // The first triangle whole, plus the on-screen part of the one reaching far to the right.
    EXPECT_GT(area, 800.0);
    EXPECT_LT(area, 800.0 + 541.0 * 40);
}

}  // namespace
