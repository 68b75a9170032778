#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/FrameGeometry.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderView.h"

using namespace platform;

namespace {

using RenderProjection = render_testing::RenderTest;

const DrawItem* ItemOf(const FrameGeometry& frame, const RendererComponent* r) {
    for (const DrawItem& item : frame.items)
        if (item.source == r) return &item;
    return nullptr;
}

TEST_F(RenderProjection, FlatSpriteLandsWhereTheCameraSeesItAndFacesIt) {
    WriteSvg("Images/box", 40, 20, "#ff0000");  // 4 x 2 world units
    SpriteRenderer& box = FlatSprite("box", "Images/box", {1, 0, 2});

    FrameGeometry frame;
    Renderer::BuildFrame(*camera, frame);
    const DrawItem* item = ItemOf(frame, &box);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->vertexCount, 4);
    ASSERT_EQ(item->indexCount, 6);
    // x from -1 to 3 and z from 1 to 3; +z is up the screen, so z = 3 is the top edge.
    const struct {
        Vector2 uv;
        Vector2 pixel;
    } corners[] = {{{0, 1}, {222, 432}}, {{1, 1}, {414, 432}}, {{1, 0}, {414, 336}}, {{0, 0}, {222, 336}}};
    for (int i = 0; i < 4; ++i) {
        const Vertex2D& v = frame.vertices[item->firstVertex + i];
        EXPECT_NEAR(v.position.x, corners[i].pixel.x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(v.position.y, corners[i].pixel.y, 1e-3f) << "corner " << i;
        EXPECT_EQ(v.uv, corners[i].uv) << "corner " << i;
    }

    // Mirroring swaps the art's left and right; the object's scale and parent's turn apply too.
    box.flipX = true;
    GameObject* parent = Make("parent");
    parent->transform().SetEulerAngles({0, 90, 0});  // turns +z toward +x
    box.transform().SetParent(&parent->transform(), false);
    box.transform().SetLocalScale({0.5f, 0.5f, 1});
    box.transform().SetLocalPosition({0, 0, 0});
    Renderer::BuildFrame(*camera, frame);
    item = ItemOf(frame, &box);
    ASSERT_NE(item, nullptr);
    const Vertex2D& bl = frame.vertices[item->firstVertex];
    // Local x (2 x 0.5 = 1 unit wide half) now runs along -z, local y along +x.
    EXPECT_NEAR(bl.position.x, 270 - 0.5f * kPixelsPerUnit, 1e-3f);
    EXPECT_NEAR(bl.position.y, 480 - 1.f * kPixelsPerUnit, 1e-3f);
    EXPECT_EQ(bl.uv, Vector2(1, 1));
}

TEST_F(RenderProjection, ViewAgreesWithTheCameraScreenPoints) {
    camera->transform().SetPosition({3, 40, -7});
    camera->orthographicSize = 23;
    const RenderView view = RenderView::FromCamera(*camera);
    const Vector3 points[] = {{0, 0, 0}, {5, 1, -3}, {-12, -4, 30}, {100, 0, 100}};
    for (const Vector3& p : points) {
        const Vector3 mine = view.ToScreen(p), theirs = camera->WorldToScreenPoint(p);
        EXPECT_NEAR(mine.x, theirs.x, 1e-3f);
        EXPECT_NEAR(mine.y, Screen::height() - theirs.y, 1e-3f);  // top-left against bottom-left origin
        EXPECT_NEAR(mine.z, 40 - p.y, 1e-3f);                     // distance down the view
    }
    EXPECT_NEAR(glm::dot(view.forward(), Vector3(0, -1, 0)), 1.f, 1e-5f);
    EXPECT_NEAR(glm::dot(view.up(), Vector3(0, 0, 1)), 1.f, 1e-5f);
}

TEST_F(RenderProjection, OffScreenAndNullSpritesBuildNothing) {
    WriteSvg("Images/box", 40, 20, "#ff0000");
    FlatSprite("far away", "Images/box", {500, 0, 0});
    SpriteRenderer& none = FlatSprite("no art", "Images/box", {0, 0, 0});
    none.sprite = nullptr;
    FrameGeometry frame;
    Renderer::BuildFrame(*camera, frame);
    EXPECT_TRUE(frame.items.empty());
    EXPECT_EQ(Renderer::lastFrameStats().renderers, 2);
}

using RenderSorting = render_testing::RenderTest;

TEST_F(RenderSorting, OrderThenDistanceThenCreation) {
    WriteSvg("Images/dot", 10, 10, "#ffffff");
    // Made in this order; heights give the distance to the camera (higher is nearer).
    FlatSprite("front", "Images/dot", {0, 0, 0}, 5);
    FlatSprite("low", "Images/dot", {0, -1, 0}, 0);
    FlatSprite("first", "Images/dot", {0, 0, 0}, 0);
    FlatSprite("second", "Images/dot", {9, 0, -9}, 0);  // same height: creation order
    FlatSprite("high", "Images/dot", {0, 2, 0}, 0);
    FlatSprite("back", "Images/dot", {0, 9, 0}, -3);
    FlatSprite("disabled", "Images/dot", {0, 0, 0}).enabled = false;
    FlatSprite("inactive", "Images/dot", {0, 0, 0}).gameObject()->SetActive(false);
    Destroy(FlatSprite("destroyed", "Images/dot", {0, 0, 0}).gameObject());

    std::vector<std::string> names;
    for (RendererComponent* r : Renderer::CollectDrawList(*camera)) names.push_back(r->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"back", "low", "first", "second", "high", "front"}));

    // A change of order takes effect on the next frame.
    FindObjectOfType<SpriteRenderer>()->sortingOrder = -10;  // "front", the first made
    EXPECT_EQ(Renderer::CollectDrawList(*camera).front()->gameObject()->name, "front");
}

}  // namespace
