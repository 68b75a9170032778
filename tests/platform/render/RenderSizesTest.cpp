/*
 * Draws one fixed scene through the software back end at ten output sizes and checks the pixels
 * read back. Build places the objects once; each pass of the loop then sets the size, starts the
 * back end, takes the sprites anew and draws the world before the UI. The pixel probes are
 * computed from the screen size the platform reports, so the size has to be set before anything is
 * measured. Black and Green are exact enough to tell bar, field and cleared background apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

using namespace platform;

namespace {

// Every output size draws a full frame (a background far larger than the screen with a large
// texture, a turned figure, world text, UI image and UI text) without crashing, with the 9:16
// picture letterboxed in the middle of the output and black bars around it.
class RenderSizes : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Blue passes neither Black nor Green, so an undrawn field or a bar filled with the
        // camera's colour fails the probes.
        camera->backgroundColor = Color(0, 0, 1, 1);
        // 1080 x 1920 authored pixels: 108 x 192 units, ten times the visible field.
        WriteSvg("Images/field", 1080, 1920, "#00ff00");
        WriteSvg("Images/figure", 60, 60, "#ff0000");
        WriteSvg("Images/panel", 400, 100, "#ffffff");
    }

    void Build() {
        field = &FlatSprite("field", "Images/field", {0, -1, 0}, 0);
        figure = &FlatSprite("figure", "Images/figure", {0, 0, -6}, 1);
        // 90 about x lays the sprite flat for the downward camera; 30 about y gives it slanted
        // edges on screen.
        figure->transform().SetEulerAngles({90, 30, 0});
        GameObject* label = Make("label");
        label->transform().SetEulerAngles({90, 0, 0});
        label->transform().SetPosition({0, 0, -8});
        auto& mesh = label->AddComponent<TextMesh>();
        mesh.text = "12";
        mesh.characterSize = 1.f;

        GameObject* canvasObject = scene().CreateGameObject<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto* root = static_cast<RectTransform*>(&canvasObject->transform());
        GameObject* panelObject = scene().CreateGameObject<RectTransform>("panel", root);
        auto& panelRect = static_cast<RectTransform&>(panelObject->transform());
        // The anchors span the parent's width along its bottom edge, so a size delta of 0 adds
        // nothing in x and 300 is the height.
        panelRect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        panelRect.SetPivot({0.5f, 0.f});
        panelRect.SetSizeDelta({0.f, 300.f});
        panel = &panelObject->AddComponent<Image>();
        auto& text = panelObject->AddComponent<Text>();
        text.text = "Wave 1 / 4  <b>bold</b> and <size=80>big</size>";
        text.fontSize = 60;
        text.color = Color(0, 0, 0, 1);
    }

    // A fresh back end makes textures again: the renderers take the sprites anew.
    void Reload() {
        // The three pointers are null until Build has run, so Build must come first.
        field->sprite = Resources::LoadSprite("Images/field");
        figure->sprite = Resources::LoadSprite("Images/figure");
        panel->sprite = Resources::LoadSprite("Images/panel");
    }

    bool Black(const std::vector<std::uint8_t>& px, int w, int x, int y) const {
        // Four bytes a pixel, rows from the top: at w = 540, pixel (10, 2) starts at byte (2 * 540
        // + 10) * 4 = 4360.
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return p[0] < 8 && p[1] < 8 && p[2] < 8;
    }
    bool Green(const std::vector<std::uint8_t>& px, int w, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return p[0] < 16 && p[1] > 240 && p[2] < 16;
    }

    SpriteRenderer* field = nullptr;
    SpriteRenderer* figure = nullptr;
    Image* panel = nullptr;
};

TEST_F(RenderSizes, EverySizeDrawsLetterboxedWithoutCrashing) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{540, 960},  {1080, 1920}, {1280, 720}, {2560, 1440}, {8192, 960},
                          {960, 8192}, {1, 1},       {17, 4000},  {3000, 10},   {720, 1280}};
    Build();
    for (const Size s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        Screen::SetSize(s.w, s.h);
        // Textures of an earlier back end draw nothing on a new one, hence Reload right after
        // Init.
        ASSERT_TRUE(Renderer::Init(RendererMode::Software));
        Reload();
        Renderer::RenderWorld();
        UIRenderer::Draw();
        EXPECT_GT(Renderer::lastFrameStats().items, 0);
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(Renderer::ReadPixels(px, w, h));
        ASSERT_EQ(w, s.w);
        ASSERT_EQ(h, s.h);

        // The game's screen is the largest centred 9:16 rectangle of the output.
        const int sw = Screen::width(), sh = Screen::height();
        // One pixel of width is worth 16 here, so this allows for rounding: 3000 x 10 would need a
        // width of 5.625, and both 5 (80 - 90 = -10) and 6 (96 - 90 = 6) pass.
        EXPECT_TRUE(sw * 16 - sh * 9 <= 16 && sh * 9 - sw * 16 <= 16) << sw << " x " << sh;
        EXPECT_TRUE(sw == s.w || sh == s.h);
        const int left = (s.w - sw) / 2, top = (s.h - sh) / 2;
        if (sw >= 8) {
            // A quarter down from the top only the field is in view: the figure and label lie
            // below the centre and the panel at the bottom.
            EXPECT_TRUE(Green(px, w, left + sw / 2, top + sh / 4)) << "the field inside the picture";
        }
        if (left > 0) {
            EXPECT_TRUE(Black(px, w, left / 2, s.h / 2)) << "left bar";
            EXPECT_TRUE(Black(px, w, s.w - 1 - left / 2, s.h / 2)) << "right bar";
        }
        if (top > 0) {
            EXPECT_TRUE(Black(px, w, s.w / 2, top / 2)) << "top bar";
            EXPECT_TRUE(Black(px, w, s.w / 2, s.h - 1 - top / 2)) << "bottom bar";
        }
    }
}

}  // namespace
