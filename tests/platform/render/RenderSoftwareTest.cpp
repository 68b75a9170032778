#include <gtest/gtest.h>

#include <vector>

#include "platform/assets/Fonts.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextMesh.h"

using namespace platform;

namespace {

class RenderSoftware : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        StartSoftwareWithOwnTextures();
        WriteSvg("Images/red", 40, 20, "#ff0000");
        WriteSvg("Images/green", 10, 10, "#00ff00");
    }

    // Draws the frame and reads the screen back.
    void Draw() {
        Renderer::RenderWorld();
        ASSERT_TRUE(Renderer::ReadPixels(_pixels, _w, _h));
        ASSERT_EQ(_w, 540);
        ASSERT_EQ(_h, 960);
    }
    // "r", "g", "b" for a pure channel, "?" otherwise (top-left pixel coordinates).
    std::string At(int x, int y) const {
        const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _w + x) * 4];
        if (p[0] > 240 && p[1] < 15 && p[2] < 15) return "r";
        if (p[0] < 15 && p[1] > 240 && p[2] < 15) return "g";
        if (p[0] < 15 && p[1] < 15 && p[2] > 240) return "b";
        return "?";
    }
    int CountYellow(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _w + x) * 4];
                n += p[0] > 200 && p[1] > 200 && p[2] < 60;
            }
        return n;
    }

    std::vector<std::uint8_t> _pixels;
    int _w = 0, _h = 0;
};

TEST_F(RenderSoftware, QuadIsDrawnWhereProjectedInSortingOrder) {
    EXPECT_EQ(Renderer::backendName(), "software");
    FlatSprite("red", "Images/red", {1, 0, 2}, 0);     // pixels x 222..414, y 336..432
    FlatSprite("green", "Images/green", {1, 0, 2}, 1);  // 1 x 1 unit in its middle, drawn over it
    Draw();
    EXPECT_EQ(At(318, 384), "g");
    EXPECT_EQ(At(230, 340), "r");
    EXPECT_EQ(At(410, 428), "r");
    EXPECT_EQ(At(216, 384), "b");
    EXPECT_EQ(At(318, 330), "b");
    EXPECT_EQ(At(10, 10), "b");
}

// Same-texture quads share a geometry call, also across an item of another texture between
// them in the drawing order when it overlaps neither; an overlap keeps the order (and the call).
TEST_F(RenderSoftware, SameTextureQuadsShareOneGeometryCallUnlessAnOverlapForbids) {
    FlatSprite("red", "Images/red", {-2, 0, 0}, 0);
    FlatSprite("red again", "Images/red", {2, 0, 6}, 1);
    auto& green = FlatSprite("green", "Images/green", {0, 0, -6}, 2);
    Draw();
    EXPECT_EQ(Graphics::geometryCallsThisFrame(), 2);
    green.sortingOrder = 1;  // now between the two reds by creation order
    FindObjectOfType<SpriteRenderer>()->sortingOrder = 3;
    Draw();
    EXPECT_EQ(Graphics::geometryCallsThisFrame(), 2);  // apart on screen: still batched
    green.transform().SetPosition({-2, 0, 0});           // under the red drawn after it
    Draw();
    EXPECT_EQ(Graphics::geometryCallsThisFrame(), 3);
    EXPECT_EQ(At(270 - 96, 480), "r");
}

TEST_F(RenderSoftware, WorldTextIsDrawnTinted) {
    GameObject* label = Make("level");
    label->transform().SetEulerAngles({90, 0, 0});
    auto& text = label->AddComponent<TextMesh>();
    text.text = "88";
    text.fontSize = 40;
    text.characterSize = 1.f;  // a line 4 units tall
    text.color = Color(1, 1, 0, 1);
    const Vector2 size = text.localSize();
    EXPECT_NEAR(size.y, 4.f * Fonts::LineHeight(40) / 40.f, 0.2f);
    Draw();
    // Centred on the object: inside the block there is text, outside none.
    EXPECT_GT(CountYellow(270 - 48, 480 - 96, 270 + 48, 480 + 96), 200);
    EXPECT_EQ(CountYellow(0, 0, 540, 200), 0);
}

TEST_F(RenderSoftware, ScreenshotIsAPngOfTheScreen) {
    FlatSprite("red", "Images/red", {0, 0, 0});
    Draw();
    const auto file = assets.path() / "Images" / "shot.png";
    ASSERT_TRUE(Renderer::SaveScreenshot(file.string()));
    SpritePtr shot = Resources::LoadSprite("Images/shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->authoredSize, Vector2(540, 960));
    EXPECT_EQ(shot->worldSize(), Vector2(54, 96));
    ASSERT_NE(shot->texture, nullptr);
    EXPECT_EQ(shot->texture->width, 540);
}

TEST_F(RenderSoftware, NewBackEndMakesFreshSpritesAndOldTexturesDrawNothing) {
    SpriteRenderer& old = FlatSprite("red", "Images/red", {1, 0, 2});
    ASSERT_NE(old.sprite->texture, nullptr);
    ASSERT_TRUE(Renderer::Init(RendererMode::Software));
    SpritePtr fresh = Resources::LoadSprite("Images/red");
    EXPECT_NE(fresh, old.sprite);
    EXPECT_NE(fresh->texture, nullptr);
    Draw();
    EXPECT_EQ(At(318, 384), "b");
    old.sprite = fresh;
    Draw();
    EXPECT_EQ(At(318, 384), "r");

    Renderer::Shutdown();
    EXPECT_FALSE(Renderer::SaveScreenshot((assets.path() / "none.png").string()));
    EXPECT_TRUE(log.ContainsText("nothing is drawn on the null back end"));
    EXPECT_FALSE(Graphics::drawing());
}

}  // namespace
