#include <gtest/gtest.h>

#include <vector>

#include "platform/assets/SpriteAtlas.h"
#include "platform/render/FrameGeometry.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

using namespace platform;

namespace {

class RenderBatching : public render_testing::RenderTest {
protected:
    // These cases are about how distinct textures batch, unless a case turns the atlas back on.
    void SetUp() override {
        RenderTest::SetUp();
        StartSoftwareWithOwnTextures();
        WriteSvg("Images/shadow", 6, 2, "#000000");
        WriteSvg("Images/bat", 6, 6, "#ff0000");
        WriteSvg("Images/slime", 6, 6, "#ffff00");
        WriteSvg("Images/bar", 6, 1, "#00ff00");
        WriteSvg("Images/big red", 60, 60, "#ff0000");
        WriteSvg("Images/big yellow", 60, 60, "#ffff00");
    }

    // A monster as the wave spawner makes one: its own order layer for shadow, figure and bar.
    void Monster(int index, const Vector3& at, const std::string& figure) {
        const int layer = index * 3;
        FlatSprite("shadow", "Images/shadow", at + Vector3(0, 0, -0.35f), layer);  // under the figure's feet
        FlatSprite("figure", figure, at, layer + 1);
        FlatSprite("bar", "Images/bar", at + Vector3(0, 0, 0.4f), layer + 2);
    }
    // Monsters of two kinds, 10 to a row, on a grid that keeps them apart (the screen is 11.25
    // x 20 units); `from` numbers them on from earlier ones.
    void Crowd(int from, int to) {
        for (int i = from; i < to; ++i)
            Monster(i, {-4.725f + 1.05f * (i % 10), 0.f, -9.5f + 1.f * (i / 10)}, i % 2 ? "Images/bat" : "Images/slime");
    }
    int DrawCalls() {
        Renderer::RenderWorld();
        return Renderer::lastFrameStats().drawCalls;
    }
    std::vector<std::uint8_t> Pixels() {
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(Renderer::ReadPixels(px, w, h));
        return px;
    }
};

// Draw calls grow with the textures on screen, not with the monsters: four textures, four calls,
// whether 20 or 200 monsters (each with its own order layer, which interleaves the textures).
TEST_F(RenderBatching, DrawCallsDoNotGrowWithTheMonsters) {
    Crowd(0, 20);
    EXPECT_EQ(DrawCalls(), 4);
    EXPECT_EQ(Renderer::lastFrameStats().batches, 4);
    EXPECT_EQ(Renderer::lastFrameStats().items, 60);
    Crowd(20, 200);
    EXPECT_EQ(DrawCalls(), 4);
    EXPECT_EQ(Renderer::lastFrameStats().items, 600);
}

// With small art on one atlas page, even a packed crowd whose items all overlap (so no item may
// move ahead of another) goes out in one call, and the picture is the same as without the atlas.
TEST_F(RenderBatching, APackedCrowdOnTheAtlasIsOneCallAndTheSamePicture) {
    auto packed = [&] {
        for (int i = 0; i < 200; ++i)
            Monster(i, {-1.f + 0.1f * (i % 20), 0.f, -1.f + 0.2f * (i / 20)}, i % 2 ? "Images/bat" : "Images/slime");
    };
    packed();
    EXPECT_GT(DrawCalls(), 100);
    const auto apart = Pixels();

    for (GameObject* root : scene().GetRootGameObjects())
        if (root != camera->gameObject()) Destroy(root);
    scene().ProcessDestroyQueue();
    SpriteAtlas::enabled = true;
    ASSERT_TRUE(Renderer::Init(RendererMode::Software));  // a new back end: the art is made again
    packed();
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(SpriteAtlas::pageCount(), 1);
    EXPECT_EQ(Pixels(), apart);
}

// Where differently textured items overlap, the drawing order wins over batching: the picture is
// the drawing order's picture.
TEST_F(RenderBatching, OverlappingItemsKeepTheirOrder) {
    // 6 units wide each: red over -3..3, yellow over -1..5, red again over 1..7.
    FlatSprite("red below", "Images/big red", {0, 0, 0}, 0);
    FlatSprite("yellow over it", "Images/big yellow", {2, 0, 0}, 1);
    FlatSprite("red on top", "Images/big red", {4, 0, 0}, 2);
    EXPECT_EQ(DrawCalls(), 3);
    const auto px = Pixels();
    auto green = [&](float worldX) { return px[(480u * 540u + static_cast<unsigned>(270 + worldX * 48)) * 4 + 1]; };
    EXPECT_EQ(green(2.f), 0);      // all three there: the last red on top, not under the yellow
    EXPECT_EQ(green(-0.5f), 255);  // yellow over the first red
    EXPECT_EQ(green(-2.f), 0);     // the first red alone
}

TEST_F(RenderBatching, LetterboxedSoftwareScreenMatchesTheWindowsLayout) {
    Screen::SetSize(1280, 720);
    ASSERT_TRUE(Renderer::Init(RendererMode::Software));
    EXPECT_EQ(Screen::width(), 405);
    EXPECT_EQ(Screen::height(), 720);
    // The UI fits the letterboxed screen, not the whole output.
    GameObject* canvasObject = scene().CreateGameObject<RectTransform>("Canvas");
    Canvas& canvas = canvasObject->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas.scaleFactor(), 720.f / 1920.f, 1e-4);
    // A window point in the right bar's edge maps to the screen's right edge.
    EXPECT_NEAR(Renderer::WindowToScreenPoint({437.f + 405.f, 360.f}).x, 405.f, 0.01f);
    Renderer::RenderWorld();
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(Renderer::ReadPixels(px, w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(px[(360u * 1280u + 100u) * 4 + 2], 0);    // bar
    EXPECT_EQ(px[(360u * 1280u + 640u) * 4 + 2], 255);  // the camera's blue
}

// Drawing on demand: frames nobody asked for are not drawn, but the UI is still laid out.
TEST_F(RenderBatching, OnDemandDrawsOnlyRequestedFramesAndStillLaysOutTheUI) {
    FlatSprite("red", "Images/bat", {0, 0, 0}, 0);
    scene().CreateGameObject<RectTransform>("Canvas")->AddComponent<Canvas>();
    Renderer::SetDrawOnDemand(true);
    const long long layouts = Canvas::layoutCount();
    Renderer::RenderWorld();
    UIRenderer::Draw();
    EXPECT_FALSE(Renderer::frameDrawn());
    EXPECT_EQ(Graphics::geometryCallsThisFrame(), 0);
    Renderer::Present();
    EXPECT_EQ(Canvas::layoutCount(), layouts + 1);
    EXPECT_TRUE(Renderer::SaveScreenshot((assets.path() / "stale.png").string()));
    EXPECT_TRUE(log.ContainsText("not drawn"));

    Renderer::RequestFrame();
    Renderer::RenderWorld();
    EXPECT_TRUE(Renderer::frameDrawn());
    EXPECT_EQ(Renderer::lastFrameStats().drawCalls, 1);
    Renderer::Present();
    EXPECT_EQ(Pixels()[(480u * 540u + 270u) * 4], 255);  // the request was this frame's

    Renderer::RenderWorld();  // used up: the next frame is not drawn
    EXPECT_FALSE(Renderer::frameDrawn());
    Renderer::SetDrawOnDemand(false);
    Renderer::RenderWorld();
    EXPECT_TRUE(Renderer::frameDrawn());
}

}  // namespace
