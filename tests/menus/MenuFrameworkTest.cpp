// Popups: the opening stretch on unscaled time (it plays while the game is paused), Close during
// it, and the close button's listeners, with and without a button. The menu manager's state
// table is covered in MenuManagerTest.cpp.
#include <gtest/gtest.h>

#include "menus/PopupController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

struct PopupRecord {
    int opened = 0;
    int closed = 0;
};

// Writes to a record outside itself: the popup is gone when the test reads it.
class ProbePopup : public PopupController {
public:
    PopupRecord* record = nullptr;

protected:
    void OnOpened() override { ++record->opened; }
    void OnClosed() override { ++record->closed; }
};

class Popups : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = scene().CreateGameObject<RectTransform>("canvas");
        canvas->AddComponent<Canvas>();
        screen = &scene().CreateGameObject<RectTransform>("screen content", &canvas->transform())->transform();
    }
    void TearDown() override {
        Time::timeScale = 1.f;
        EngineTest::TearDown();
    }

    // A popup as an opener makes one: the last child of its screen's content, the panel authored
    // hidden and small at the centre, the close button (if any) inside the popup or elsewhere.
    ProbePopup& MakePopup(Button* button) {
        GameObject* root = scene().CreateGameObject<RectTransform>("popup", screen);
        GameObject* panel = scene().CreateGameObject<RectTransform>("content", &root->transform());
        auto& rect = static_cast<RectTransform&>(panel->transform());
        rect.SetAnchors({0.4f, 0.45f}, {0.6f, 0.55f});
        panel->SetActive(false);
        auto& popup = root->AddComponent<ProbePopup>();
        popup.record = &record;
        popup.content = &rect;
        popup.closeButton = button;
        return popup;
    }
    Button& MakeButton(Transform* parent) {
        return scene().CreateGameObject<RectTransform>("close", parent)->AddComponent<Button>();
    }

    Transform* screen = nullptr;
    PopupRecord record;
};

TEST_F(Popups, OpeningStretchesThePanelOnUnscaledTimeThenReportsOnceWhileTheGameIsPaused) {
    ProbePopup& popup = MakePopup(nullptr);
    RectTransform& panel = *popup.content;
    Frames(1);
    Time::timeScale = 0.f;  // a popup that pauses the game opens all the same
    const float pausedAt = Time::time();

    popup.Open();
    EXPECT_TRUE(panel.gameObject()->activeSelf()) << "the panel shows as soon as it opens";
    Frames(4);
    EXPECT_EQ(record.opened, 0) << "still growing";
    EXPECT_GT(panel.anchorMin().x, 0.f);
    EXPECT_LT(panel.anchorMin().x, 0.4f);
    EXPECT_GT(panel.anchorMax().y, 0.55f);
    EXPECT_LT(panel.anchorMax().y, 1.f);

    Frames(6);  // past 0.15 s of real time
    EXPECT_EQ(panel.anchorMin(), Vector2(0.f, 0.f));
    EXPECT_EQ(panel.anchorMax(), Vector2(1.f, 1.f));
    EXPECT_EQ(record.opened, 1);
    EXPECT_EQ(Time::time(), pausedAt) << "game time stood still throughout";
    Frames(10);
    EXPECT_EQ(record.opened, 1);
    EXPECT_EQ(record.closed, 0);
}

TEST_F(Popups, CloseDuringTheOpeningDestroysThePopupAndItNeverReportsOpened) {
    ProbePopup& popup = MakePopup(nullptr);  // no close button: closed by its own logic
    Handle<GameObject> object = popup.gameObject();
    Handle<GameObject> panel = popup.content->gameObject();
    Frames(1);
    popup.Open();
    Frames(3);

    popup.Close();
    popup.Close();  // a second close in the same frame reports nothing more
    EXPECT_EQ(record.closed, 1);
    EXPECT_TRUE(object->isDestroying());
    Frames(1);
    EXPECT_FALSE(object) << "freed at the end of the frame of its Close";
    EXPECT_FALSE(panel) << "with everything under it";
    Frames(20);
    EXPECT_EQ(record.opened, 0);
}

TEST_F(Popups, CloseButtonReplacesItsAuthoredListenersAndClosesThePopup) {
    ProbePopup* popup = &MakePopup(nullptr);
    Button* button = &MakeButton(&popup->transform());
    popup->closeButton = button;
    int authored = 0;
    button->onClick.AddListener([&] { ++authored; });
    Handle<GameObject> object = popup->gameObject();
    Frames(1);
    ASSERT_EQ(button->onClick.listenerCount(), 1);

    button->onClick.Invoke();
    EXPECT_EQ(authored, 0) << "the template's own listeners are dropped";
    EXPECT_EQ(record.closed, 1);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(Popups, AButtonThatOutlivesItsPopupIsLeftWithoutListeners) {
    Button& button = MakeButton(screen);
    ProbePopup& popup = MakePopup(&button);
    Frames(1);
    ASSERT_EQ(button.onClick.listenerCount(), 1);

    Destroy(popup.gameObject());  // gone without Close, e.g. with its opener's object
    Frames(1);
    EXPECT_EQ(button.onClick.listenerCount(), 0);
    button.onClick.Invoke();
    EXPECT_EQ(record.closed, 0);
}

}  // namespace
