// The main menu's tab bar (locks by player level, selection with refused tabs, the indicator) and
// the on/off switch (a quick double click, instant states).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/LevelDatabase.h"
#include "menus/SwitchComponent.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// Builds the main menu's tab bar and the settings switch out of bare UI objects, presses them by
// invoking their buttons' onClick, and reads back positions, texts and active flags. A Tabs test
// calls Open to store a player level and load a new bar; the manager then reports each tab it
// selects through a callback that appends to `shown`. The Switch tests build their object in SetUp
// and add a click listener only where they need one. Selections and flips move over time, so tests
// run a fraction of a second before checking a resting look, and just a few frames to catch a move
// halfway.
constexpr TabType ALL_TABS[] = {TabType::BATTLE, TabType::HERO,   TabType::UPGRADE,
                                TabType::RANK,   TabType::SOON_1, TabType::SOON_2};

// The cast holds because the object is created with a RectTransform as its transform. It lands in
// whichever scene is active at the call.
RectTransform& UIObject(const std::string& name, Transform* parent) {
    return static_cast<RectTransform&>(ActiveScene().CreateGameObject<RectTransform>(name, parent)->transform());
}

// Kept as a fraction, about 0.502, rather than a rounded literal, because the test compares it
// with the icon's colour by EXPECT_EQ.
const Color LOCKED_GREY{128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1.f};

// The bar as the main menu's scene authors it: six tabs side by side, each with its touch area, an
// icon, a hidden caption and a hidden unlock text, and the indicator under the first place.
class Tabs : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The assets directory is a global setting, so the real one is remembered before the
        // temporary folder takes its place.
        _realAssets = Resources::AssetsDirectory();
        Resources::SetAssetsDirectory(assets.path().string());
        // Sprites cached by an earlier test would otherwise be served instead of the files written
        // below.
        Resources::ClearSpriteCache();
        WriteSvg("icon-lock");
        WriteSvg("tab-icon");
        SceneManager::RegisterScene("Bar", [this](Scene&) { Build(); });
    }
    // Puts the real assets directory back and empties the cache again, so that no later test gets
    // a sprite drawn from the temporary folder.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::SetAssetsDirectory(_realAssets);
        Resources::ClearSpriteCache();
    }
    // Both icons are the same white square; the tests tell them apart by the sprite's path, not by
    // its picture.
    void WriteSvg(const std::string& name) {
        std::filesystem::create_directories(assets.path() / "Images");
        store_testing::WriteFile(assets.path() / "Images" / (name + ".svg"),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                 "<rect width=\"8\" height=\"8\" fill=\"#fff\"/></svg>");
    }
    void Build() {
        GameObject* canvas = CreateGameObject("canvas");
        canvas->AddComponent<Canvas>();
        RectTransform& bar = UIObject("bar", &canvas->transform());
        RectTransform& marker = UIObject("indicator", &bar);
        marker.SetAnchoredPosition({-450.f, -80.f});
        auto& manager = bar.gameObject()->AddComponent<TabManager>();
        manager.indicator = &marker;
        manager.showTabContent = [this](TabType type) { shown.push_back(type); };
        // Places are 180 apart and centred on the bar: -450, -270, -90, 90, 270, 450. The
        // indicator starts at the first of them.
        float x = -450.f;
        for (const TabType type : ALL_TABS) {
            RectTransform& place = UIObject("tab", &bar);
            place.SetAnchoredPosition({x, 0.f});
            x += 180.f;
            auto& tab = place.gameObject()->AddComponent<TabController>();
            tab.tabType = type;
            tab.button = &place.gameObject()->AddComponent<Button>();
            Image& icon = UIObject("icon", &place).gameObject()->AddComponent<Image>();
            icon.sprite = Resources::LoadSprite("Images/tab-icon");
            tab.icon = &icon;
            tab.label = &UIObject("label", &place).gameObject()->AddComponent<Text>();
            tab.label->gameObject()->SetActive(false);
            tab.unlockText = &UIObject("unlock", &place).gameObject()->AddComponent<Text>();
            tab.unlockText->gameObject()->SetActive(false);
            // The list keeps the order of ALL_TABS, which the lookup test relies on when it takes
            // index 3 for RANK and pops SOON_2 off the end.
            manager.tabControllers.emplace_back(&tab);
        }
    }
    // The bar as it stands before its first touch, for a player at `level`.
    void Open(int level) {
        // Stored before the load, so that the tabs are built for a player already at this level.
        LevelDatabase::SetCurrentLevel(level);
        shown.clear();
        Load("Bar");
        Frames(1);
    }
    // Looked up anew on each call, because every Open loads a new bar and a reference kept from
    // the one before would be stale.
    TabManager& manager() { return *FindObjectOfType<TabManager>(); }
    // Only for types present in the bar: GetTabController returns null for a missing one, and this
    // dereferences it.
    TabController& tab(TabType type) { return *manager().GetTabController(type); }
    void Touch(TabType type) { tab(type).GetButton()->onClick.Invoke(); }
    // Collects all selected tabs instead of stopping at the first, so a comparison with a
    // one-element set also proves that no second tab stayed selected.
    std::set<TabType> selected() {
        std::set<TabType> out;
        for (const TabType type : ALL_TABS)
            if (tab(type).IsSelected()) out.insert(type);
        return out;
    }
    float indicatorX() { return manager().indicator->position().x; }
    float placeX(TabType type) { return tab(type).GetRectTransform()->position().x; }

    store_testing::TempFolder assets;
    // Types reported by the manager in order, repeats included.
    std::vector<TabType> shown;

private:
    std::string _realAssets;
};

TEST_F(Tabs, LockedWhileThePlayerLevelIsBelowTheTabsUnlockLevel) {
    // The levels sit on both sides of the limits: HERO is locked at 2 and open at 3, RANK locked
    // at 9 and open at 10, so reaching the unlock level is enough. BATTLE and UPGRADE appear in no
    // row, being open from level 1.
    const std::vector<std::pair<int, std::set<TabType>>> cases = {
        {1, {TabType::HERO, TabType::RANK, TabType::SOON_1, TabType::SOON_2}},
        {2, {TabType::HERO, TabType::RANK, TabType::SOON_1, TabType::SOON_2}},
        {3, {TabType::RANK, TabType::SOON_1, TabType::SOON_2}},
        {9, {TabType::RANK, TabType::SOON_1, TabType::SOON_2}},
        {10, {TabType::SOON_1, TabType::SOON_2}},
        {105, {TabType::SOON_2}},
        {120, {}},
    };
    const std::vector<std::pair<TabType, std::string>> unlockTexts = {
        {TabType::HERO, "LV 3"}, {TabType::RANK, "LV 10"}, {TabType::SOON_1, "LV 105"}, {TabType::SOON_2, "LV 120"}};
    for (const auto& [level, locked] : cases) {
        Open(level);
        for (const TabType type : ALL_TABS) {
            TabController& t = tab(type);
            const bool isLocked = locked.count(type) > 0;
            SCOPED_TRACE("level " + std::to_string(level) + ", tab " + std::to_string(static_cast<int>(type)));
            EXPECT_EQ(t.IsLock(), isLocked);
            // Stops the test here on a null sprite, since the next line reads its path.
            ASSERT_NE(t.icon->sprite, nullptr);
            EXPECT_EQ(t.icon->sprite->path, isLocked ? "Images/icon-lock" : "Images/tab-icon");
            EXPECT_EQ(t.icon->color, isLocked ? LOCKED_GREY : Color::white());
            EXPECT_EQ(t.unlockText->gameObject()->activeSelf(), isLocked);
        }
        for (const auto& [type, text] : unlockTexts)
            if (locked.count(type)) {
                EXPECT_EQ(tab(type).unlockText->text, text) << "level " << level;
            }
    }
}

TEST_F(Tabs, SelectionMovesTheLooksAndARefusedTabLeavesNoneSelectedAndTheContentAsItWas) {
    Open(1);
    // Kept to prove at the end that the indicator really travelled: it starts at the first place,
    // while UPGRADE is the third.
    const float startX = indicatorX();
    EXPECT_TRUE(selected().empty()) << "nothing is selected before the first touch";

    Touch(TabType::BATTLE);
    Seconds(0.25);
    EXPECT_EQ(selected(), std::set<TabType>{TabType::BATTLE});
    EXPECT_EQ(shown, std::vector<TabType>{TabType::BATTLE});
    EXPECT_FLOAT_EQ(indicatorX(), placeX(TabType::BATTLE));
    TabController& battle = tab(TabType::BATTLE);
    EXPECT_TRUE(battle.label->gameObject()->activeSelf());
    // The resting look of a selected tab: caption at -50 and icon raised to 30. A deselected tab
    // has its icon back at 0 and its caption inactive.
    EXPECT_FLOAT_EQ(battle.label->rectTransform()->anchoredPosition().y, -50.f);
    EXPECT_FLOAT_EQ(battle.icon->rectTransform()->anchoredPosition().y, 30.f);

    Touch(TabType::BATTLE);
    Seconds(0.25);
    EXPECT_EQ(shown, std::vector<TabType>{TabType::BATTLE}) << "the selected tab touched again changes nothing";
    EXPECT_TRUE(battle.IsSelected());

    Touch(TabType::UPGRADE);
    Seconds(0.25);
    EXPECT_EQ(selected(), std::set<TabType>{TabType::UPGRADE});
    EXPECT_FALSE(battle.label->gameObject()->activeSelf()) << "hidden once it has slid away";
    EXPECT_FLOAT_EQ(battle.icon->rectTransform()->anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(indicatorX(), placeX(TabType::UPGRADE));
    EXPECT_NE(placeX(TabType::UPGRADE), startX);

    // At level 1 both are locked. A refused touch still takes the selection away from UPGRADE, but
    // reports no content and does not move the indicator.
    for (const TabType refused : {TabType::HERO, TabType::SOON_1}) {
        Touch(refused);
        Seconds(0.25);
        EXPECT_TRUE(selected().empty()) << static_cast<int>(refused);
        EXPECT_FALSE(tab(refused).label->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(indicatorX(), placeX(TabType::UPGRADE)) << "the indicator stays";
    }
    EXPECT_EQ(shown, (std::vector<TabType>{TabType::BATTLE, TabType::UPGRADE}));

    Touch(TabType::UPGRADE);  // the tab chosen before the refused one is chosen anew
    Seconds(0.25);
    EXPECT_EQ(selected(), std::set<TabType>{TabType::UPGRADE});
    // UPGRADE is listed twice because the refusal left nothing selected, so this touch is a new
    // selection and not a repeat as with BATTLE above.
    EXPECT_EQ(shown, (std::vector<TabType>{TabType::BATTLE, TabType::UPGRADE, TabType::UPGRADE}));
    EXPECT_FLOAT_EQ(tab(TabType::UPGRADE).label->rectTransform()->anchoredPosition().y, -50.f);
}

TEST_F(Tabs, AtTheTopLevelEveryTabButTheComingSoonOnesShowsItsContent) {
    Open(500);
    for (const TabType type : ALL_TABS) {
        shown.clear();
        Touch(type);
        Frames(1);
        // Level 500 is past every unlock level, the highest being 120, so the two SOON tabs are
        // refused for their type and not for a lock.
        const bool selectable = type != TabType::SOON_1 && type != TabType::SOON_2;
        EXPECT_FALSE(tab(type).IsLock());
        EXPECT_EQ(tab(type).IsSelected(), selectable) << static_cast<int>(type);
        EXPECT_EQ(shown, selectable ? std::vector<TabType>{type} : std::vector<TabType>{}) << static_cast<int>(type);
    }
}

TEST_F(Tabs, QuickTouchesBackAndForthEndWithTheLastTabsLooks) {
    Open(1);
    Touch(TabType::BATTLE);
    Frames(2);
    Touch(TabType::UPGRADE);
    Frames(2);
    Touch(TabType::BATTLE);  // while its caption is still sliding away
    // Long enough for the slide begun when BATTLE lost the selection to have run out. Had it not
    // been dropped, its end would hide the caption that is now selected again.
    Seconds(0.3);
    TabController& battle = tab(TabType::BATTLE);
    EXPECT_TRUE(battle.label->gameObject()->activeSelf()) << "no stale slide hides the selected caption";
    EXPECT_FLOAT_EQ(battle.label->rectTransform()->anchoredPosition().y, -50.f);
    EXPECT_FLOAT_EQ(battle.icon->rectTransform()->anchoredPosition().y, 30.f);
    EXPECT_FALSE(tab(TabType::UPGRADE).label->gameObject()->activeSelf());
}

TEST_F(Tabs, FindsTheFirstTabOfATypeOrNone) {
    Open(1);
    TabManager& bar = manager();
    EXPECT_EQ(bar.GetTabController(TabType::RANK), bar.tabControllers[3].get());
    // SOON_2 is the last entry, so after this no tab of that type is left to find.
    bar.tabControllers.pop_back();
    EXPECT_EQ(bar.GetTabController(TabType::SOON_2), nullptr);
}

// A switch as the settings popup authors it: the knob, the track, the text and a button below.
class Switch : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = CreateGameObject("canvas");
        canvas->AddComponent<Canvas>();
        RectTransform& root = UIObject("switch", &canvas->transform());
        knob = &UIObject("handle", &root);
        // The height of 7 is there to be kept: ExpectShows checks that a flip changes only x,
        // between -56 and 56.
        knob->SetAnchoredPosition({-56.f, 7.f});
        track = UIObject("fill", &root).gameObject();
        text = &UIObject("value", &root).gameObject()->AddComponent<Text>();
        button = &UIObject("touch", &root).gameObject()->AddComponent<Button>();
        // Added last, when the touch button already exists among the children for it to find.
        sw = &root.gameObject()->AddComponent<SwitchComponent>();
        sw->handle = knob;
        sw->fill = track;
        sw->textValue = text;
    }
    // Checks a resting switch only. During a move the knob is between its ends, and the track and
    // text still show the old state.
    void ExpectShows(bool on) {
        EXPECT_FLOAT_EQ(knob->anchoredPosition().x, on ? 56.f : -56.f);
        EXPECT_FLOAT_EQ(knob->anchoredPosition().y, 7.f);
        EXPECT_EQ(track->activeSelf(), on);
        EXPECT_EQ(text->text, on ? "ON" : "OFF");
    }

    RectTransform* knob = nullptr;
    GameObject* track = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    SwitchComponent* sw = nullptr;
};

TEST_F(Switch, AQuickDoubleClickFlipsOnceAndTheTrackAndTextChangeWhenTheKnobArrives) {
    ASSERT_EQ(sw->GetButton(), button) << "the first button among its children";
    bool stored = false;
    // OnClick returns the state the switch is in or heading for, and the owner stores that. Here
    // the first click gives true, the second, made during the move, gives true again, and the
    // third, after arrival, gives false.
    button->onClick.AddListener([&] { stored = sw->OnClick(); });  // as the owner wires it
    sw->SetState(false, true);
    ExpectShows(false);

    button->onClick.Invoke();
    EXPECT_TRUE(stored);
    Frames(3);
    EXPECT_GT(knob->anchoredPosition().x, -56.f);
    EXPECT_LT(knob->anchoredPosition().x, 56.f);
    EXPECT_EQ(text->text, "OFF") << "not yet arrived";
    button->onClick.Invoke();
    // A second flip would have returned false here.
    EXPECT_TRUE(stored) << "ignored while moving";
    Seconds(0.2);
    ExpectShows(true);

    button->onClick.Invoke();
    EXPECT_FALSE(stored);
    Seconds(0.2);
    ExpectShows(false);
}

TEST_F(Switch, AnInstantStateShowsAtOnceAndOverridesAMoveStillRunning) {
    sw->SetState(true, true);
    ExpectShows(true);
    EXPECT_TRUE(sw->isEnable);

    // The switch is on, so this click starts a move towards off, which the instant state below has
    // to cut short.
    EXPECT_FALSE(sw->OnClick());
    Frames(2);
    sw->SetState(true, true);
    ExpectShows(true);
    // Runs past the time the dropped move would have taken, to show that it does not pull the knob
    // back to -56 later.
    Seconds(0.3);
    ExpectShows(true);
    // If the switch still counted as moving, the click would be ignored and return true.
    EXPECT_FALSE(sw->OnClick()) << "clicks work again after the instant state";
}

}  // namespace
