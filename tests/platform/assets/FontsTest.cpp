/*
 * Checks text measuring before any renderer exists, then rasterising once a software one is up.
 * Without a renderer a line still gets its width but no texture, so text can be laid out headless.
 * With one, the same text at the same size must give back the same texture, sized as measuring
 * promised.
 */
#include <gtest/gtest.h>

#include "platform/assets/Fonts.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

TEST(FontsHeadless, MeasuresWithTheChosenFace) {
    const std::string file = Fonts::FontFile();
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(file.find("Dosis") != std::string::npos || file.find("DejaVuSans-Bold") != std::string::npos) << file;

    const Vector2 one = Fonts::Measure("W", 40), two = Fonts::Measure("WW", 40);
    EXPECT_GT(one.x, 10);
    // Two letters take twice the advance of one, give or take 2 pixels.
    EXPECT_NEAR(two.x, 2 * one.x, 2);
    EXPECT_EQ(one.y, Fonts::LineHeight(40));
    EXPECT_GT(Fonts::LineHeight(80), Fonts::LineHeight(40) * 3 / 2);
    EXPECT_GT(Fonts::Ascent(40), 0);
    EXPECT_LT(Fonts::Ascent(40), Fonts::LineHeight(40));
    EXPECT_EQ(Fonts::Measure("", 40), Vector2(0, Fonts::LineHeight(40)));
    EXPECT_GT(Fonts::Measure("Défaite à l'été", 30).x, Fonts::Measure("Defaite", 30).x);

    const TextLineImage headless = Fonts::RasterizeLine("Wave 1 / 5", 32);
    EXPECT_EQ(headless.texture, nullptr);
    // Measure gives a float, and the image width is that value cut down to whole pixels.
    EXPECT_EQ(headless.width, static_cast<int>(Fonts::Measure("Wave 1 / 5", 32).x));
}

TEST(FontsDrawn, RasterisedLinesAreCachedAndSizedAsMeasured) {
    ASSERT_TRUE(Renderer::Init(RendererMode::Software));
    const TextLineImage a = Fonts::RasterizeLine("Wave 1 / 5", 32);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_EQ(a.width, static_cast<int>(Fonts::Measure("Wave 1 / 5", 32).x));
    EXPECT_EQ(a.height, Fonts::LineHeight(32));
    EXPECT_EQ(Fonts::RasterizeLine("Wave 1 / 5", 32).texture, a.texture);
    EXPECT_NE(Fonts::RasterizeLine("Wave 1 / 5", 33).texture, a.texture);
    Renderer::Shutdown();
}

}  // namespace
