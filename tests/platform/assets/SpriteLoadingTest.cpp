/*
 * Covers sprite loading up to the authored size, without rasterising. The fixture tests write SVG
 * files into an asset folder and ask Resources for them by path: results are shared until the
 * cache is cleared, and failures give null with a log entry. The last test hands document text
 * straight to SvgHeader, which finds the size in the root element.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/assets/SvgHeader.h"
#include "platform/render/RenderFixture.h"

using namespace platform;

namespace {

using SpriteLoading = render_testing::RenderTest;

TEST_F(SpriteLoading, OneSpritePerPathWithItsAuthoredSize) {
    WriteSvg("Images/Monster/slime", 120, 80, "#00aa00");
    SpritePtr a = Resources::LoadSprite("Images/Monster/slime");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/Monster/slime"), a);
    // With the extension only the sizes are compared; the test does not ask for the same pointer.
    EXPECT_EQ(Resources::LoadSprite("Images/Monster/slime.svg")->authoredSize, a->authoredSize);
    EXPECT_EQ(a->path, "Images/Monster/slime");
    EXPECT_EQ(a->authoredSize, Vector2(120, 80));
    EXPECT_EQ(a->worldSize(), Vector2(12, 8));  // 10 authored pixels per unit
    EXPECT_EQ(a->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(a->texture, nullptr);  // headless: sized, not rasterised

    Resources::ClearSpriteCache();
    EXPECT_NE(Resources::LoadSprite("Images/Monster/slime"), a);
}

TEST_F(SpriteLoading, MissingOrUnsafePathsLogOnceAndGiveNull) {
    EXPECT_EQ(Resources::LoadSprite("Images/Monster/ghost"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/Monster/ghost"), nullptr);
    int errors = 0;
    // Each match adds 1, so a second report for the same missing path would make the count 2.
    for (const LogEntry& e : log.entries())
        errors += e.level == LogLevel::Error && e.message.find("'Images/Monster/ghost'") != std::string::npos;
    EXPECT_EQ(errors, 1);

    // A parent step, an absolute path, an empty segment, a dot segment, a backslash and an empty
    // path. The log is cleared each round so one path's message cannot satisfy the check for the
    // next.
    for (const char* path : {"../outside/secret", "/etc/passwd", "Images//x", "Images/./x", "Images\\x", ""}) {
        log.Clear();
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        EXPECT_TRUE(log.ContainsText("is not a relative asset path")) << path;
    }

    std::filesystem::create_directories(assets.path() / "Images");
    store_testing::WriteFile(assets.path() / "Images" / "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    EXPECT_EQ(Resources::LoadSprite("Images/broken"), nullptr);
    EXPECT_TRUE(log.ContainsText("Sprite 'Images/broken': no size in"));
}

TEST(SpriteSvgSize, ReadsTheRootElementLikeTheRasteriser) {
    // nullopt means the size cannot be told. With a viewBox, a missing or percentage side follows
    // from the other by proportion: 50 by 30 at width 100 gives 100 * 30 / 50 = 60. Units count 96
    // pixels to the inch, so 72pt and 1in both give 96.
    const struct {
        const char* document;
        std::optional<Vector2> size;
    } cases[] = {
        {"<svg width=\"64\" height=\"32\"/>", Vector2(64, 32)},
        {"<svg width='64px' height='32px' viewBox='0 0 8 4'></svg>", Vector2(64, 32)},
        {"<svg viewBox=\"0 0 50 30\"></svg>", Vector2(50, 30)},
        {"<svg viewBox=\"-5,-5, 50,30\" width=\"100\"></svg>", Vector2(100, 60)},
        {"<svg viewBox=\"0 0 50 30\" height=\"60\" width=\"100%\"></svg>", Vector2(100, 60)},
        {"<svg width=\"72pt\" height=\"1in\"/>", Vector2(96, 96)},
        {"<?xml version=\"1.0\"?>\n<!-- a <svg width='1' height='1'> in a comment -->\n"
         "<!DOCTYPE svg>\n<svg data-note=\"a > b\"\n  width=\"20\" height=\"10\"><rect/></svg>",
         Vector2(20, 10)},
        {"<svg:svg xmlns:svg='http://www.w3.org/2000/svg' width='3' height='4'/>", Vector2(3, 4)},
        {"<svg width=\"50%\" height=\"50%\"/>", std::nullopt},
        {"<svg/>", std::nullopt},
        {"<html width=\"10\" height=\"10\"/>", std::nullopt},
        {"not xml at all", std::nullopt},
        {"<svg width=\"10\" height=\"10\"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgHeader::AuthoredSize(c.document), c.size) << c.document;
}

}  // namespace
