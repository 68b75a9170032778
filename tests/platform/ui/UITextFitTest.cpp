// One-line fitting: the largest size from the top down at which the line fits its label, the text
// as written cut to its bound and its first line, and a cost that a huge text cannot raise.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "UIFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"

namespace ui_testing {
namespace {

// The size range passed to each fitting here: it starts at the largest and may go down to the
// smallest.
constexpr int kLargest = 60;
constexpr int kSmallest = 36;

std::string Times(const std::string& piece, std::size_t n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

// A text short enough to print when a check fails.
std::string Shown(const std::string& text) {
    // A cut text carries its byte count, so it can't compare equal to a short expected text that
    // merely shares its beginning.
    return text.size() <= 64 ? text : text.substr(0, 64) + "... (" + std::to_string(text.size()) + " bytes)";
}

class Fitting : public UITest {
protected:
    Text& Label(float width) {
        RectTransform& rt = Rect("label", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {width, 80});
        return rt.gameObject()->AddComponent<Text>();
    }
    // The label's own measure of its text at `size` (one word, so one piece).
    static float WidthAt(Text& label, int size) {
        // The label's own size is put back after measuring, because later checks still read the
        // size the fitting chose.
        const int kept = label.fontSize;
        label.fontSize = size;
        const float w = label.preferredWidth();
        label.fontSize = kept;
        return w;
    }
};

TEST_F(Fitting, ALineTakesTheLargestSizeThatFitsAndNoSmaller) {
    Text& label = Label(240);
    const struct {
        const char* text;
        bool shrinks;
    } cases[] = {{"Kip", false}, {"Noodlesmith", true}, {"Wombatwalloper", true}, {"WWWWWWWWWWWWWWWW", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FitOneLine(label, c.text, 16, kLargest, kSmallest);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.fontSize < kLargest, c.shrinks);
        EXPECT_GE(label.fontSize, kSmallest);
        // At the smallest size the line may still be wider than the label, so the width is a
        // promise only above it.
        if (label.fontSize > kSmallest) {
            EXPECT_LE(label.preferredWidth(), 240.f);
        }
        // With the check above this pins the result from both sides: the chosen size fits in 240
        // and the next one up doesn't.
        if (label.fontSize < kLargest) {
            EXPECT_GT(WidthAt(label, label.fontSize + 1), 240.f) << "one size up does not fit";
        }
    }
    FitOneLine(label, "WWWWWWWWWWWWWWWW", 16, kLargest, kSmallest);
    EXPECT_EQ(label.fontSize, kSmallest) << "past the smallest size the line runs on";
    EXPECT_GT(label.preferredWidth(), 240.f);
    // The label is at the smallest size from the fitting before, so reaching 60 again shows that
    // the search doesn't start from the current size.
    FitOneLine(label, "Kip", 16, kLargest, kSmallest);
    EXPECT_EQ(label.fontSize, kLargest) << "a label fitted again starts from the top";
}

TEST_F(Fitting, TheLabelShowsTheTextAsWrittenCutToItsBoundAndItsFirstLine) {
    const std::string grin = "\xF0\x9F\x98\x80";  // two 16-bit units
    const struct {
        const char* what;
        std::string text;
        // The bound counts 16-bit units, not bytes. "abc" plus the emoji is 3 + 2 = 5 units, so a
        // bound of 4 would split the emoji and it is dropped whole. An accented letter is two
        // bytes but one unit, so a bound of 3 keeps four bytes.
        std::size_t maxUnits;
        std::string shown;
    } cases[] = {
        {"markup", "<b>Zed</b>", 16, "<b>Zed</b>"},
        {"a second line", "Ann\nLee", 16, "Ann"},
        {"a line break past the bound", "Ann Lee\n", 3, "Ann"},
        {"an emoji across the bound", "abc" + grin, 4, "abc"},
        {"accents", "\xC3\x89lo\xC3\xAFse", 3, "\xC3\x89lo"},
        {"spaces only", "    ", 16, "    "},
        {"nothing", "", 16, ""},
    };
    Text& label = Label(400);
    // Both settings start as the opposite of what the loop expects, so the fitting itself has to
    // change them.
    label.richText = true;
    label.horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FitOneLine(label, c.text, c.maxUnits, kLargest, kSmallest);
        EXPECT_EQ(label.text, c.shown);
        EXPECT_EQ(label.fontSize, kLargest);
        EXPECT_FALSE(label.richText);
        EXPECT_EQ(label.horizontalOverflow, Text::HorizontalWrapMode::Overflow);
    }

    // Without a rectangle there is no width to fit to: the text is still set and the size stays at
    // the largest.
    GameObject* bare = scene().CreateGameObject("no rectangle");
    Text& loose = bare->AddComponent<Text>();
    FitOneLine(loose, "Wombatwalloper", 16, kLargest, kSmallest);
    EXPECT_EQ(loose.text, "Wombatwalloper");
    EXPECT_EQ(loose.fontSize, kLargest);
}

TEST_F(Fitting, AHugeTextCostsWhatItsFirstCharactersDo) {
    constexpr std::size_t kSixteenMiB = 16u << 20;
    const struct {
        const char* what;
        std::string text;
        // The texts are built before the clock starts, so only fitting and one frame are timed. In
        // the last case the line break lies 16 MiB in, far past the bound of 16 units, and looking
        // for it would mean walking the whole text.
        std::string shown;
    } cases[] = {
        {"one word", std::string(kSixteenMiB, 'W'), std::string(16, 'W')},
        {"many words", Times("W ", kSixteenMiB / 2), Times("W ", 8)},
        {"accents", Times("\xC3\xA9", kSixteenMiB / 2), Times("\xC3\xA9", 16)},
        {"no line break for a long way", std::string(kSixteenMiB, 'i') + "\nW", std::string(16, 'i')},
    };
    Text& label = Label(240);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        FitOneLine(label, c.text, 16, kLargest, kSmallest);
        Frames(1);  // and drawn
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        // Compared in shortened form so that a failure doesn't print megabytes.
        EXPECT_EQ(Shown(label.text), Shown(c.shown));
        EXPECT_GE(label.fontSize, kSmallest);
        EXPECT_LE(label.fontSize, kLargest);
    }
}

}  // namespace
}  // namespace ui_testing
