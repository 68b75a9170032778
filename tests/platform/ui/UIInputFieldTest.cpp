/*
 * Tests an input field from gaining the focus to losing it: typed text, the length limit, and the
 * events sent on the way. The fixture builds one field and logs its callbacks as strings in a
 * shared list, so a single comparison checks both their content and their order. Text and keys are
 * injected through UIInput and take effect at once, while presses go through whole frames.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ui_testing {
namespace {

class UIInputField : public UITest {
protected:
    void SetUp() override {
        // Must come first: it resets UIInput and makes the canvas that Root() returns.
        UITest::SetUp();
        RectTransform& rt = Box("field", Root(), {0, 300}, {600, 100});
        field = &rt.gameObject()->AddComponent<InputField>();
        RectTransform& textRt = Rect("text", rt, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, 0});
        text = &textRt.gameObject()->AddComponent<Text>();
        RectTransform& holderRt = Rect("placeholder", rt, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, 0});
        placeholder = &holderRt.gameObject()->AddComponent<Text>();
        placeholder->text = "Your name";
        field->textComponent = text;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& v) { events.push_back("changed " + v); });
        field->onSubmit.AddListener([this](const std::string& v) { events.push_back("submit " + v); });
        field->onEndEdit.AddListener([this](const std::string& v) { events.push_back("end " + v); });
        // Recorders stand in for the platform's text input, so the tests can check the rectangle
        // passed and count the stops.
        UIInput::startTextInput = [this](const PixelRect& r) { started.push_back(r); };
        UIInput::stopTextInput = [this] { ++stopped; };
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> events;
    std::vector<PixelRect> started;
    int stopped = 0;
};

TEST_F(UIInputField, AClickTakesTheKeyboardAndTypedTextGoesIn) {
    UIInput::InjectText("lost");  // nothing has the focus yet
    EXPECT_EQ(field->text(), "");

    // The field's centre is 480 + 150 = 630 pixels up, its top edge 655, and 960 - 655 gives the
    // 305 expected below.
    Tap(ScreenAt({0, 300}));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::keyboardCaptured);
    // 600 x 100 units around (0, 300) at scale 0.5, in top-left pixels.
    EXPECT_EQ(started, (std::vector<PixelRect>{PixelRect{120, 305, 300, 50}}));
    Input::InjectKey("w", true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("w")) << "the game must not see keys typed into a field";

    UIInput::InjectText("<b>Zo");
    // The line break is dropped and submits nothing; only the Return key does that. Each injection
    // reports the whole text once.
    UIInput::InjectText("é\n");
    EXPECT_EQ(field->text(), "<b>Zoé");
    EXPECT_EQ(events, (std::vector<std::string>{"changed <b>Zo", "changed <b>Zoé"}));
    EXPECT_EQ(text->text, "<b>Zoé");
    EXPECT_FALSE(text->richText) << "typed text is shown as typed";
    EXPECT_FALSE(placeholder->enabled);

    events.clear();
    UIInput::InjectKey(UIKey::Backspace);
    UIInput::InjectKey(UIKey::Return);
    // Submit comes before end, and both carry the final text.
    EXPECT_EQ(events, (std::vector<std::string>{"changed <b>Zo", "submit <b>Zo", "end <b>Zo"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::keyboardCaptured);
    EXPECT_EQ(stopped, 1);
}

TEST_F(UIInputField, TheLimitCountsSixteenBitUnits) {
    field->characterLimit = 5;
    // Gives the focus without a press, so no frame is needed before typing.
    field->ActivateInputField();
    UIInput::InjectText("Zoé");             // 3 units
    UIInput::InjectText("\xF0\x9F\x99\x82\xF0\x9F\x99\x82");  // two emoji, 2 units each: one fits
    // 3 + 2 units reach the limit of 5; a second emoji would make 7. It is dropped whole, never
    // split. In UTF-8 this text is 8 bytes long, so bytes are not what is counted.
    EXPECT_EQ(field->text(), "Zoé\xF0\x9F\x99\x82");
    UIInput::InjectKey(UIKey::Backspace);   // a whole code point goes
    EXPECT_EQ(field->text(), "Zoé");
    UIInput::InjectKey(UIKey::Backspace);
    EXPECT_EQ(field->text(), "Zo");
    // Text set from code is cut to the same limit.
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
}

TEST_F(UIInputField, EditingEndsWhenThePlayerLooksElsewhere) {
    Box("other", Root(), {0, -300}, {200, 200});
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"press outside", [this] { Tap(ScreenAt({0, -300})); }},
        {"press on nothing", [this] { Tap(ScreenAt({500, -900})); }},
        {"escape", [] { UIInput::InjectKey(UIKey::Escape); }},
        {"field hidden", [this] {
             field->gameObject()->SetActive(false);
             // This frame passes while the field is inactive; showing it again must not bring the
             // focus back.
             Frame();
             field->gameObject()->SetActive(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(ScreenAt({0, 300}));
        ASSERT_TRUE(field->isFocused());
        Tap(ScreenAt({0, 300}));  // a press on the focused field keeps the focus
        EXPECT_TRUE(field->isFocused());
        events.clear();
        c.leave();
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(Input::keyboardCaptured);
        // Nothing was typed, so the value after "end " is empty. Leaving sends exactly one event
        // and no submit, for Escape too.
        EXPECT_EQ(events, std::vector<std::string>{"end "});
    }
    // The text is still empty, so the placeholder shows again once editing is over.
    EXPECT_TRUE(placeholder->enabled);
}

}  // namespace
}  // namespace ui_testing
