// The main menu's profile, name-entry and settings popups on the real level scene, opened through
// their buttons: statistics and win rates, picking an icon, names accepted and refused, typed keys
// kept from the game's shortcuts, and switches that store their states.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/LeaderbordDatabase.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "data/SettingsDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/MainMenuController.h"
#include "menus/SwitchComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAutomation.h"
#include "platform/ui/UIInput.h"
#include "social/IconChild.h"
#include "social/InputProfileNamePopup.h"
#include "social/ProfilePopupController.h"
#include "social/SettingsPopupController.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

// Tests that need stored values write them before Enter, then reach each popup by tapping a menu
// button, so the path from press to popup runs as it does for a player.
class ProfilePopups : public testing_support::LevelSceneTest {
protected:
    // The capture flag is static and outlives the scene. A test that ends with the name field
    // focused could otherwise leave it set for the next test, so it is cleared last, after the
    // base teardown.
    void TearDown() override {
        LevelSceneTest::TearDown();
        Input::keyboardCaptured = false;
    }
    // The result is dereferenced without a check, so this relies on the level scene holding a main
    // menu.
    MainMenuController& Enter() {
        EnterLevelScene(12);
        Seconds(0.7);  // the menu's entry has played
        return *FindObjectOfType<MainMenuController>(true);
    }
    // The fatal assertions return from this helper only: after a failed tap the calling test keeps
    // running, so its own checks must cope with a popup that did not open. The two frames let the
    // click take effect before the caller looks.
    void Tap(Component* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(UIAutomation::Click(*target->gameObject()));
        Frames(2);
    }
    // Gives null when the tap opened no popup.
    ProfilePopupController* OpenProfile(MainMenuController& menu) {
        Tap(menu.profileButton.get());
        return FindObjectOfType<ProfilePopupController>();
    }
};

TEST_F(ProfilePopups, StatisticsAndWinRates) {
    // 3 wins of 4 matches are 75, and 1 of 3 is 33.3, shown as 33. No matches at all must give 0
    // instead of dividing by zero. The last case adds up to 4294967294 matches, more than 32 bits
    // signed can hold, so the sum needs a wider type.
    EXPECT_EQ(ProfilePopupController::WinRate(3, 1), 75);
    EXPECT_EQ(ProfilePopupController::WinRate(1, 2), 33);
    EXPECT_EQ(ProfilePopupController::WinRate(0, 0), 0);
    EXPECT_EQ(ProfilePopupController::WinRate(2147483647, 2147483647), 50) << "no overflow";

    // Three victories and one defeat give the 75 % checked below.
    for (int i = 0; i < 3; ++i) ProfileDatabase::AddVictory();
    ProfileDatabase::AddDefeat();
    ProfileDatabase::SetTrophiesCount(27);
    LeaderbordDatabase::SetPlayerTrophies(27);  // the board is up to date: no popup in the way
    ProfileDatabase::SetHighestTrophiesCount(40);
    // The tags must appear as typed. The text holds them either way, so it is the richText check
    // below that shows they are not read as markup.
    ProfileDatabase::SetProfileName("<i>Moss</i>");
    ProfilePopupController* popup = OpenProfile(Enter());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->winRateText->text, "75 %");
    EXPECT_EQ(popup->trophiesCountText->text, "27");
    EXPECT_EQ(popup->highestTrophiesCountText->text, "40");
    EXPECT_EQ(popup->victoriesCountText->text, "3");
    EXPECT_EQ(popup->defeatsCountText->text, "1");
    EXPECT_EQ(popup->profileNameText->text, "<i>Moss</i>");
    EXPECT_FALSE(popup->profileNameText->richText);
}

TEST_F(ProfilePopups, PickingAnIconMovesTheBorderAndUpdatesTheMenu) {
    ProfileDatabase::SetProfileIcon(2);
    MainMenuController& menu = Enter();
    ProfilePopupController* popup = OpenProfile(menu);
    ASSERT_NE(popup, nullptr);
    // Gives the index of the selected cell when exactly one is selected, otherwise minus the
    // number selected: a border left behind on the old icon gives -2. No selection gives 0, which
    // cannot be mistaken for the icons 2 and 4 expected here.
    auto selected = [&] {
        int index = -1, count = 0;
        for (IconChild* cell : popup->gameObject()->GetComponentsInChildren<IconChild>(true))
            if (cell->IsSelected()) index = cell->index, ++count;
        return count == 1 ? index : -count;
    };
    EXPECT_EQ(selected(), 2);
    // Stays null if no cell has index 4, and Tap then reports the failure.
    IconChild* bear = nullptr;
    for (IconChild* cell : popup->gameObject()->GetComponentsInChildren<IconChild>(true))
        if (cell->index == 4) bear = cell;
    Tap(bear);
    // One tap must reach four places without reopening anything: the stored profile, the border,
    // the menu's icon and the popup's own.
    EXPECT_EQ(ProfileDatabase::GetProfileIcon(), 4);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(menu.profileIcon->sprite, ProfileIconHelpers::GetSpriteByIconIndex(4));
    EXPECT_EQ(popup->profileIcon->sprite, ProfileIconHelpers::GetSpriteByIconIndex(4));

    Tap(menu.profileButton.get());  // a second press leaves one popup
    EXPECT_EQ(scene().FindObjectsOfType<ProfilePopupController>().size(), 1u);
}

TEST_F(ProfilePopups, NamesAreTakenAsTypedWithinTheirLengthAndWithoutControlCharacters) {
    // The limits are 3 and 16 units, counted as in UTF-16: 16 letters pass and 17 fail, and nine
    // emoji of two units each make 18, though counted as characters they would fit. Three spaces
    // pass because names are not trimmed. The literal "\xC0\xAF" "ab" is split because a and b are
    // hex digits, which the escape would otherwise swallow.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"abcdefghijklmnop", true},  {"abcdefghijklmnopq", false}, {"   ", true},   {"ab", false},
                 {"", false},                 {"a\tbc", false},             {"abc\x7f", false}, {"Éloïse", true},
                 {"abc\xC2\x85", false},  // a C1 control (NEL)
                 {"ab\xFF", false},        {"abc\xC3", false},           {"\xC0\xAF" "ab", false},  // not UTF-8
                 {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                  false}};  // nine emoji are 18 units
    for (const auto& c : cases) EXPECT_EQ(InputProfileNamePopup::IsValidName(c.name), c.valid) << '"' << c.name << '"';

    MainMenuController& menu = Enter();
    Tap(OpenProfile(menu)->editProfileNameButton.get());
    EXPECT_EQ(FindObjectOfType<ProfilePopupController>(), nullptr) << "the name entry replaces the profile popup";
    InputProfileNamePopup* entry = FindObjectOfType<InputProfileNamePopup>();
    ASSERT_NE(entry, nullptr);
    // This test has stored no name, so the field shows the default one.
    EXPECT_EQ(entry->inputField->text(), "Player") << "the entry starts with the current name";
    entry->inputField->SetText("");
    Tap(entry->okButton.get());
    // The refusal leaves the entry open, and the same popup is used for the typing below.
    EXPECT_TRUE(entry->textWrong->activeSelf()) << "an empty name is refused";

    // Typing goes to the field, never to the game's shortcuts ("w" would win a match).
    Tap(entry->inputField.get());
    // Injected text goes to the focused field, so without focus the steps below would prove
    // nothing.
    ASSERT_TRUE(entry->inputField->isFocused());
    // A real press yields both a character and a key event, so both are sent: the field must take
    // the first and the shortcuts must ignore the second. The key is released a frame later, so it
    // does not stay held for the rest of the test.
    UIInput::InjectText("w");
    Input::InjectKey("w", true);
    Frames(1);
    Input::InjectKey("w", false);
    Frames(1);
    EXPECT_EQ(DataState::gameState, GameState::MAIN_MENU);
    EXPECT_FALSE(entry->textWrong->activeSelf()) << "typing hides the hint";
    // Added to the "w" already in the field, this makes "wren Lee".
    UIInput::InjectText("ren Lee");
    Frames(1);
    Tap(entry->okButton.get());
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "wren Lee");
    EXPECT_EQ(menu.profileNameText->text, "wren Lee");
    EXPECT_EQ(FindObjectOfType<InputProfileNamePopup>(), nullptr);
}

// The entry can be left as it is: its close button and a tap beside the panel keep the name.
TEST_F(ProfilePopups, TheNameEntryCanBeLeftWithoutAChange) {
    // GoogleTest already calls SetUp before the body and TearDown after it. The calls in the loop
    // give each way of leaving its own start, so both functions must bear running twice in a row.
    for (const char* leave : {"close", "backdrop"}) {
        SCOPED_TRACE(leave);
        SetUp();
        ProfileDatabase::SetProfileName("Ana");
        MainMenuController& menu = Enter();
        Tap(OpenProfile(menu)->editProfileNameButton.get());
        InputProfileNamePopup* entry = FindObjectOfType<InputProfileNamePopup>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->inputField->text(), "Ana");
        // "Changed" would be a valid name, so only the way of leaving can keep it from being
        // stored.
        entry->inputField->SetText("Changed");
        if (std::string(leave) == "close") {
            Tap(entry->closeButton.get());
        } else {
            // A drag that ends where it began is a press and release at one point, which needs no
            // target object as Click does.
            UIAutomation::Drag({20, 20}, {20, 20});  // a tap in the corner, far from the panel
            Frames(3);
        }
        EXPECT_EQ(FindObjectOfType<InputProfileNamePopup>(), nullptr);
        EXPECT_EQ(ProfileDatabase::GetProfileName(), "Ana");
        TearDown();
    }
}

// A save damaged to hold a 4 MiB name: the menu's strip and the profile popup show the name cut
// to 16 characters, at once (laid out and drawn whole, such a name took tens of seconds).
TEST_F(ProfilePopups, AHugeStoredNameReachesTheScreenCutAndAtOnce) {
    // Written under the store's key instead of through SetProfileName, because the case is a save
    // that already holds such a name.
    const std::string stored = "Wren Lee" + std::string(4u << 20, 'e');
    KeyValueStore::Current().SetString("profile-name", stored);
    // Real time, not game time, started before the menu loads because the menu's strip draws the
    // name too.
    const auto start = std::chrono::steady_clock::now();
    MainMenuController& menu = Enter();
    ProfilePopupController* popup = OpenProfile(menu);
    ASSERT_NE(popup, nullptr);
    Frames(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The 8 characters of "Wren Lee" and 8 more make 16.
    const std::string cut = "Wren Lee" + std::string(8, 'e');
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both strings on failure, perhaps
    // megabytes of them; the size is enough.
    EXPECT_TRUE(menu.profileNameText->text == cut) << menu.profileNameText->text.size() << " bytes shown";
    EXPECT_TRUE(popup->profileNameText->text == cut) << popup->profileNameText->text.size() << " bytes shown";
    EXPECT_TRUE(KeyValueStore::Current().GetString("profile-name") == stored) << "the save keeps what it held";
    EXPECT_TRUE(log.ContainsText("profile-name \"Wren Lee")) << "reported";
}

TEST_F(ProfilePopups, SwitchesShowAndStoreTheSettings) {
    // Only the haptic state is stored; the music switch must show OFF without a stored value.
    SettingsDatabase::SetHapticState(true);
    MainMenuController& menu = Enter();
    Tap(menu.settingsButton.get());
    auto* popup = FindObjectOfType<SettingsPopupController>();
    ASSERT_NE(popup, nullptr);
    Seconds(0.3);
    EXPECT_FALSE(popup->musicSwitchComponent->isEnable);
    EXPECT_EQ(popup->musicSwitchComponent->textValue->text, "OFF");
    EXPECT_TRUE(popup->hapticSwitchComponent->isEnable);
    EXPECT_EQ(popup->hapticSwitchComponent->textValue->text, "ON");

    // Tap runs two frames, so the second press lands while the knob still moves. Music starts off,
    // so had both presses counted it would be off again.
    Tap(popup->musicSwitchComponent.get());
    Tap(popup->musicSwitchComponent.get());  // during the knob's move: flips once
    EXPECT_TRUE(SettingsDatabase::IsMusicEnable());
    Seconds(0.3);
    Tap(popup->hapticSwitchComponent.get());
    Seconds(0.3);
    // This switch goes from on to off, the other direction. Effects were never touched, so a
    // switch that stored under the wrong key would show here.
    EXPECT_FALSE(SettingsDatabase::IsHapticEnable());
    EXPECT_FALSE(SettingsDatabase::IsSFXEnable());

    // Stopped by hand, so that the check below can tell a close that sets the scale from one that
    // leaves it alone.
    Time::timeScale = 0.f;
    Tap(popup->closeButton.get());
    EXPECT_EQ(FindObjectOfType<SettingsPopupController>(), nullptr);
    EXPECT_EQ(Time::timeScale, 1.f) << "closing sets the game time going";
}

// A device that shows no reminders (the browser) says so in the settings; one that does shows no such line.
TEST_F(ProfilePopups, TheSettingsSayWhenTheDeviceHasNoReminders) {
    struct NoReminders : MemoryNotifications {
        bool delivers() const override { return false; }
    };
    // The service is put in place before Enter, so the menu and the popup opened from it both meet
    // the one under test.
    for (const bool delivers : {true, false}) {
        if (delivers)
            LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
        else
            LocalNotifications::SetCurrent(std::make_unique<NoReminders>());
        MainMenuController& menu = Enter();
        Tap(menu.settingsButton.get());
        auto* popup = FindObjectOfType<SettingsPopupController>();
        ASSERT_NE(popup, nullptr);
        // The line must be absent from the panel, not merely hidden: an inactive object found at
        // this path would fail the first case.
        const Transform* line = popup->transform().Find("Content/Panel/No Reminders");
        EXPECT_EQ(line != nullptr, !delivers) << delivers;
        if (line) {
            EXPECT_EQ(line->gameObject()->GetComponent<Text>()->text, "Reminders are not available in the browser");
        }
    }
    // The current service is global, so the usual one is put back for the tests that follow.
    LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
}

}  // namespace
