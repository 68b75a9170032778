#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui_testing {
namespace {

// A list of rows as tall as their content (a vertical group; a fitter, off until asked): a text
// row that wraps, a plain row with a switched-off text, a grid of cells; and a slider beside it,
// whose fill follows its value.
class UILayoutOnChange : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Build();
    }
    void Build() {
        list = &Rect("list", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {500, 100});
        fitter = &list->gameObject()->AddComponent<ContentSizeFitter>();
        group = &list->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->childControlHeight = true;
        group->spacing = 10;
        label = &Row("label").gameObject()->AddComponent<Text>();
        label->text = "a few words that wrap";
        plain = &Row("plain");
        hidden = &plain->gameObject()->AddComponent<Text>();
        hidden->text = "one two three four five six seven eight nine ten eleven twelve";
        hidden->enabled = false;
        cells = &Row("cells");
        grid = &cells->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 40};
        for (int i = 0; i < 5; ++i) Rect("cell" + std::to_string(i), *cells, {}, {}, {}, {}, {});

        RectTransform& bar = Rect("bar", Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -600}, {400, 40});
        slider = &bar.gameObject()->AddComponent<Slider>();
        slider->fillRect = &Rect("fill", bar, {}, {}, {}, {}, {});
        slider->SetValueWithoutNotify(0.25f);
    }
    RectTransform& Row(const std::string& name) { return Rect(name, *list, {}, {}, {}, {}, {500, 60}); }

    // Screen corners of every element below the root canvas.
    std::vector<Vector3> Corners() const {
        std::vector<Vector3> out;
        std::function<void(const GameObject&)> add = [&](const GameObject& o) {
            if (auto* rt = dynamic_cast<const RectTransform*>(&o.transform()))
                for (const Vector3& c : rt->GetWorldCorners()) out.push_back(c);
            for (const auto& child : o.children()) add(*child);
        };
        add(*canvas->gameObject());
        return out;
    }
    // Updates until a canvas update lays nothing out (a layout that moved something is followed
    // by another); returns the trees laid out.
    long long Settle() {
        const long long before = Canvas::treesLaidOut();
        for (int i = 0; i < 6; ++i) {
            const long long n = Canvas::treesLaidOut();
            Canvas::ForceUpdateCanvases();
            if (Canvas::treesLaidOut() == n) return n - before;
        }
        ADD_FAILURE() << "the layout did not settle";
        return -1;
    }

    RectTransform* list = nullptr;
    ContentSizeFitter* fitter = nullptr;
    VerticalLayoutGroup* group = nullptr;
    Text* label = nullptr;
    Text* hidden = nullptr;
    RectTransform* plain = nullptr;
    RectTransform* cells = nullptr;
    GridLayoutGroup* grid = nullptr;
    Slider* slider = nullptr;
};

TEST_F(UILayoutOnChange, ACanvasLeftAloneIsNotLaidOutAgainWhileAnotherChanges) {
    Canvas* other = MakeCanvas("Other", 1);
    Text& counter = Rect("counter", Root(other), {}, {}, {}, {}, {300, 50}).gameObject()->AddComponent<Text>();
    counter.gameObject()->AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    EXPECT_GE(Settle(), 2);
    const long long before = Canvas::treesLaidOut();
    for (int i = 0; i < 5; ++i) Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Canvas::treesLaidOut(), before);

    // Per change of the counter's words, its canvas is laid out twice (the layout that resized
    // it, then one that moved nothing), the list's not at all.
    const auto listCorners = Corners();
    for (int i = 0; i < 3; ++i) {
        counter.text += "9";
        EXPECT_EQ(Settle(), 2);
    }
    EXPECT_EQ(Corners(), listCorners);
}

// Each change to what the layout reads is heard: the canvas is laid out again, things move, and
// once settled a full layout would move nothing more (no stale rectangle is left). A rectangle
// that no group or fitter reads moves by its anchors alone, without a layout.
TEST_F(UILayoutOnChange, EveryChangeTheLayoutReadsLaysTheCanvasOutAgain) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool laysOut = true;  // false: only the anchor model follows (no group or fitter reads it)
    };
    const std::vector<Case> cases = {
        {"a text's words", [this] { label->text += " and then many more words, so many that they need lines"; }},
        {"a text's size", [this] { label->fontSize = 80; }},
        {"a text switched on", [this] { hidden->enabled = true; }},
        {"a group's spacing", [this] { group->spacing = 30; }},
        {"a group's padding", [this] { group->padding.top = 25; }},
        {"a fitter's mode", [this] { fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"a grid's cells", [this] { grid->cellSize = {240, 90}; }},
        {"a grid's columns", [this] {
             grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             grid->constraintCount = 1;
         }},
        {"a rectangle's size", [this] { list->SetSizeDelta({300, 100}); }},
        {"a rectangle moved through its transform", [this] { list->SetLocalPosition({40, 50, 0}); }},
        {"a row switched off", [this] { plain->gameObject()->SetActive(false); }},
        {"a row added", [this] { Row("new"); }},
        {"a row destroyed", [this] {
             Destroy(plain->gameObject());
             scene().ProcessDestroyQueue();
         }},
        {"rows reordered", [this] { cells->SetAsFirstSibling(); }},
        {"a row moved to another parent", [this] { plain->SetParent(&Root(), false); }},
        {"a component added", [this] { plain->gameObject()->AddComponent<Text>().text = "x"; }},
        {"the screen's size", [] { Screen::SetSize(720, 1280); }},
        {"a slider's range (its looks)", [this] { slider->maxValue = 0.5f; }, false},
        {"a rectangle no layout reads", [this] { slider->rectTransform()->SetSizeDelta({300, 40}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Destroy(canvas->gameObject());
        scene().ProcessDestroyQueue();
        Screen::SetSize(540, 960);
        canvas = MakeCanvas("Canvas", 0);
        Build();
        Settle();
        const auto before = Corners();
        c.change();
        if (c.laysOut)
            EXPECT_GE(Settle(), 1);
        else
            EXPECT_EQ(Settle(), 0);
        const auto after = Corners();
        EXPECT_NE(after, before);
        UILayout::Rebuild(Root());
        EXPECT_EQ(Corners(), after);
    }
}

}  // namespace
}  // namespace ui_testing
