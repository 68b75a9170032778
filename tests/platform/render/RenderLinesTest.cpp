#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/FrameGeometry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

namespace {

using RenderLines = render_testing::RenderTest;

const DrawItem& OnlyItem(const FrameGeometry& frame) {
    EXPECT_EQ(frame.items.size(), 1u);
    return frame.items.front();
}

// Pixel distance between the two edge vertices at point i of a ribbon.
float WidthAt(const FrameGeometry& frame, const DrawItem& item, int i) {
    const Vector2 a = frame.vertices[item.firstVertex + 2 * i].position;
    const Vector2 b = frame.vertices[item.firstVertex + 2 * i + 1].position;
    return glm::length(a - b);
}

TEST_F(RenderLines, WidthLerpsAlongTheLineAcrossTheViewPlane) {
    auto& line = Make("arc")->AddComponent<LineRenderer>();
    // Along x, then up the screen (z), then straight toward the camera (y): the last segment is
    // seen end-on and keeps the width across the previous direction.
    line.SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 3, 4}});
    line.startWidth = 1;
    line.endWidth = 4;
    line.startColor = Color(1, 0, 0, 1);
    line.endColor = Color(0, 0, 1, 1);
    FrameGeometry frame;
    Renderer::BuildFrame(*camera, frame);
    const DrawItem& item = OnlyItem(frame);
    EXPECT_EQ(item.vertexCount, 8);
    EXPECT_EQ(item.indexCount, 18);
    EXPECT_FALSE(item.textured);
    // Lengths 4, 4, 3 of 11: widths at the points lerp by distance travelled.
    const float expected[] = {1.f, 1.f + 3.f * 4.f / 11.f, 1.f + 3.f * 8.f / 11.f, 4.f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(WidthAt(frame, item, i), expected[i] * kPixelsPerUnit, 1e-2f) << i;
    // The first segment runs along x: its edges are above and below it on the screen.
    const Vector2 a = frame.vertices[item.firstVertex].position, b = frame.vertices[item.firstVertex + 1].position;
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_EQ(frame.vertices[item.firstVertex].color, Color(1, 0, 0, 1));
    EXPECT_EQ(frame.vertices[item.firstVertex + 7].color, Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(frame.vertices[item.firstVertex + 7].uv.x, 1.f);
}

TEST_F(RenderLines, LocalPointsFollowTheObjectAndMaterialTints) {
    WriteSvg("Images/zap", 20, 10, "#ffffff");
    Resources::RegisterMaterial("Materials/TestZap", Color(1, 1, 0, 0.5f), "Images/zap");
    GameObject* o = Make("arc");
    o->transform().SetPosition({2, 0, 0});
    auto& line = o->AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 0, 2});
    line.SetPosition(7, {9, 9, 9});  // out of range: ignored
    line.material = Resources::LoadMaterial("Materials/TestZap");
    ASSERT_NE(line.material, nullptr);
    FrameGeometry frame;
    Renderer::BuildFrame(*camera, frame);
    const DrawItem& item = OnlyItem(frame);
    EXPECT_TRUE(item.textured);
    const Vertex2D& edge0 = frame.vertices[item.firstVertex];
    const Vertex2D& edge1 = frame.vertices[item.firstVertex + 1];
    const Vector2 mid = (edge0.position + edge1.position) * 0.5f;  // the object's origin
    EXPECT_NEAR(mid.x, 270 + 2 * kPixelsPerUnit, 1e-3f);
    EXPECT_NEAR(mid.y, 480, 1e-3f);
    EXPECT_EQ(edge0.color, Color(1, 1, 0, 0.5f));
    EXPECT_EQ(Resources::LoadMaterial("Materials/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Material 'Materials/Nothing' not found"));
}

TEST_F(RenderLines, TrailFollowsTheObjectAndFadesAway) {
    GameObject* shot = Make("shot");
    auto& trail = shot->AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 2;
    trail.endWidth = 0;
    for (int i = 0; i < 10; ++i) {
        shot->transform().SetPosition({0, 0, i * 0.5f});
        Frames(1);
    }
    EXPECT_GE(trail.positionCount(), 10);
    FrameGeometry frame;
    Renderer::BuildFrame(*camera, frame);
    const DrawItem& item = OnlyItem(frame);
    EXPECT_EQ(item.vertexCount % 2, 0);
    EXPECT_NEAR(WidthAt(frame, item, 0), 2 * kPixelsPerUnit, 1e-2f);  // full width at the object
    EXPECT_LT(WidthAt(frame, item, item.vertexCount / 2 - 1), WidthAt(frame, item, 0));
    EXPECT_NEAR(frame.vertices[item.firstVertex].position.y, 480 - 4.5f * kPixelsPerUnit, 1e-3f);

    // Without emitting, points older than `time` go, and then nothing is drawn.
    trail.emitting = false;
    Seconds(0.6);
    EXPECT_EQ(trail.positionCount(), 0);
    Renderer::BuildFrame(*camera, frame);
    EXPECT_TRUE(frame.items.empty());

    trail.emitting = true;
    Frames(3);
    EXPECT_EQ(trail.positionCount(), 1);  // standing still adds no point
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
