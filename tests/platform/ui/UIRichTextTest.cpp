/*
 * Checks rich text at two levels: the runs the parser returns, compared as whole lists, and the
 * width and height a label reports once tags and wrapping take effect. The parser tests need no
 * scene and pass in the base size that relative sizes start from. The label test changes one
 * component step by step, so each measurement depends on the settings left by the lines before it.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace ui_testing {
namespace {

TextRun R(std::string text, float size, bool bold = false, std::optional<Color> color = std::nullopt) {
    return {std::move(text), size, bold, color};
}

TEST(UIRichText, TagsNestAndSizesAreRelativeToTheEnclosingSize) {
    EXPECT_EQ(RichText::Parse("Well done <size=60%>Tap to continue...</size>", 50),
              (std::vector<TextRun>{R("Well done ", 50), R("Tap to continue...", 30)}));
    // Percentages apply to the enclosing size, not the base: 50% of 100 is 50, the plain 40
    // replaces it, and 25% of 40 is 10. Each closing tag returns to the size around it, so e is 50
    // and f is 100.
    EXPECT_EQ(RichText::Parse("a<size=50%>b<size=40>c<size=25%>d</size></size>e</size>f", 100),
              (std::vector<TextRun>{R("a", 100), R("b", 50), R("c", 40), R("d", 10), R("e", 50), R("f", 100)}));
    EXPECT_EQ(RichText::Parse("<b>x<color=#ff000080>y</color></b><size=12.5>z</size>", 40),
              (std::vector<TextRun>{R("x", 40, true), R("y", 40, true, Color::FromHex("#ff000080")), R("z", 12.5f)}));
}

TEST(UIRichText, WhatIsNotAWellFormedTagIsShownAsText) {
    const struct {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"<size=60%>never closed", {R("<size=60%>never closed", 40)}},
        {"stray</size> close", {R("stray</size> close", 40)}},
        {"<i>unknown</i>", {R("<i>unknown</i>", 40)}},
        {"<size=big>x</size>", {R("<size=big>x</size>", 40)}},
        {"<color=red>x</color>", {R("<color=red>x</color>", 40)}},
        {"<b><size=20>x</b></size>", {R("<b>", 40), R("x</b>", 20)}},  // closed out of order
        {"1 < 2 <b>bold</b>", {R("1 < 2 ", 40), R("bold", 40, true)}},
        {"<<b>x</b>", {R("<", 40), R("x", 40, true)}},
        {"", {}},
    };
    // In the out-of-order case </b> arrives while the size tag is innermost, so it stays text;
    // that leaves <b> without a partner, and it becomes text too.
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.text, 40), c.runs) << c.text;
}

TEST(UIRichText, PlainTextKeepsTagsAsWritten) {
    EXPECT_EQ(RichText::Plain("<b>Zed</b>", 40), std::vector<TextRun>{R("<b>Zed</b>", 40)});
}

using UIText = UITest;

TEST_F(UIText, SizeTagsAndWrappingChangeTheMeasuredText) {
    RectTransform& rt = Rect("label", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {300, 100});
    Text& label = rt.gameObject()->AddComponent<Text>();
    label.fontSize = 40;
    label.text = "Tap";
    const float plainWidth = label.preferredWidth();
    const float lineHeight = label.preferredHeight();
    ASSERT_GT(plainWidth, 0.f);
    label.text = "<size=50%>Tap</size>";
    // The bound lies between the half width a working tag gives and the full width an ignored one
    // would.
    EXPECT_LT(label.preferredWidth(), plainWidth * 0.75f);
    label.richText = false;  // the tags are letters now
    // Twenty characters are now measured instead of three.
    EXPECT_GT(label.preferredWidth(), plainWidth * 3.f);

    label.richText = true;
    label.text = "a few words that cannot fit in one short line of text";
    EXPECT_GE(label.preferredHeight(), lineHeight * 3.f - 0.01f);
    const TextLayout wrapped = TextLayout::Build(RichText::Parse(label.text, 40), 40, 300, canvas->scaleFactor(), 1);
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (const auto& line : wrapped.lines) EXPECT_LE(line.width, 300.f);
    label.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    // Without wrapping the sentence is one line, as tall as "Tap" was.
    EXPECT_FLOAT_EQ(label.preferredHeight(), lineHeight);
}

}  // namespace
}  // namespace ui_testing
