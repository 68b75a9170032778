// The main menu: over a plum veil on the lane, the profile strip at the top (icon button, name,
// level, coins, gems, trophies, rank badge and title, settings), the tab contents in the middle
// (the battle tab holds the arena panel and the play button, which rises from behind the tab bar
// when the menu comes up), and the bar of six tabs at the bottom with its sliding marker.
#include <array>
#include <string>

#include "content/MenuScreens.h"
#include "content/SocialScreens.h"
#include "menus/ArenaController.h"
#include "menus/MainMenuController.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardPopupController.h"

namespace content {
namespace {

const Color kBar = Color::FromHex("#241a36");
const Color kMuted = Color::FromHex("#cdbfe3");
// The strip and tab bar heights also set the room TabContent leaves between them, so a change here
// resizes all four tab contents too.
constexpr float kStripHeight = 300.f;
constexpr float kTabBarHeight = 230.f;
// Six tabs of 180 make a row 1080 units wide; a seventh entry or a wider tab widens the row, as
// nothing here scales it to the canvas.
constexpr float kTabWidth = 180.f;

// The caption serves twice: as the name of the tab's object and as the text of its label.
struct TabArt {
    TabType type;
    const char* icon;
    const char* caption;
};
// The order here is the order on screen, left to right. BATTLE has to stay first, because the
// marker starts under the first tab and BuildMainMenu leaves only the battle content active.
constexpr std::array<TabArt, 6> kTabs = {{
    {TabType::BATTLE, "Images/Tab/battle", "BATTLE"},
    {TabType::HERO, "Images/Tab/heroes", "HEROES"},
    {TabType::UPGRADE, "Images/Tab/upgrade", "UPGRADE"},
    {TabType::RANK, "Images/Tab/rank", "RANKING"},
    {TabType::SOON_1, "Images/Tab/shop", "SHOP"},
    {TabType::SOON_2, "Images/Tab/social", "CLUBS"},
}};

// Builds the strip and stores its live parts in the menu's fields. The texts and pictures set here
// are starting values that the menu can replace through those fields.
void ProfileStrip(MainMenuController& menu, Transform* parent) {
    // The pivot on the top edge makes the strip hang down from the screen's top, so children
    // anchored to its top use negative y, from 0 down to -300.
    GameObject* strip = UIObject("Profile Strip", parent, {0, 1}, {1, 1}, {0, 0}, {0, kStripHeight}, {0.5f, 1});
    AddImage(*strip, "", kBar).raycastTarget = false;
    Transform* s = &strip->transform();

    GameObject* profile = UIObject("Profile Button", s, {0, 1}, {0, 1}, {120, -125}, {180, 180});
    AddImage(*profile, "Images/panel");
    menu.profileButton = &profile->AddComponent<platform::Button>();
    GameObject* icon = UIObject("Icon", &profile->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    menu.profileIcon = &AddImage(*icon, "Images/ProfileIcon/0");
    // The picture gives up its raycasts so that the larger panel behind it, which carries the
    // button, is what a tap hits.
    menu.profileIcon->raycastTarget = false;

    // Ends short of the coin counter's icon: a long name shrinks within it (NameLabel).
    GameObject* name = UIObject("Name", s, {0, 1}, {0, 1}, {385, -85}, {320, 70});
    menu.profileNameText = &AddText(*name, "Player", 50, kCream, platform::TextAnchor::MiddleLeft);
    menu.profileNameText->raycastTarget = false;
    menu.profileNameText->richText = false;  // a name is shown as typed
    GameObject* level = UIObject("Level", s, {0, 1}, {0, 1}, {395, -150}, {340, 56});
    menu.levelText = &AddText(*level, "LEVEL 1", 42, kGold, platform::TextAnchor::MiddleLeft);
    menu.levelText->raycastTarget = false;

    menu.coinText = CounterPill("Coins", s, {1, 1}, {-380, -80}, 220, "Images/icon-coin", kGold);
    menu.gemText = CounterPill("Gems", s, {1, 1}, {-130, -80}, 220, "Images/icon-gem", Color::FromHex("#9fe8ff"));

    GameObject* settings = UIObject("Settings", s, {1, 1}, {1, 1}, {-90, -215}, {120, 120});
    AddImage(*settings, "Images/icon-settings");
    menu.settingsButton = &settings->AddComponent<platform::Button>();

    menu.trophiesCountText = CounterPill("Trophies", s, {0, 1}, {360, -245}, 220, "Images/icon-trophy", kCream);
    GameObject* badge = UIObject("Rank Badge", s, {0.5f, 1}, {0.5f, 1}, {120, -245}, {100, 100});
    menu.badgeRank = &AddImage(*badge, "Images/Rank/beginner");
    menu.badgeRank->raycastTarget = false;
    GameObject* title = UIObject("Rank Title", s, {0.5f, 1}, {0.5f, 1}, {300, -245}, {250, 60});
    menu.titleRankText = &AddText(*title, "I Beginner", 42, kCream, platform::TextAnchor::MiddleLeft);
    menu.titleRankText->raycastTarget = false;
}

void ArenaPanel(Transform* parent) {
    GameObject* panel = UIObject("Arena Panel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {800, 820});
    AddImage(*panel, "Images/panel").raycastTarget = false;
    auto& arena = panel->AddComponent<ArenaController>();
    Transform* p = &panel->transform();
    arena.title = LabelObject("Title", p, {0.5f, 1}, {0, -80}, {700, 80}, "Arena 1", 64, kGold);
    arena.subTitle = LabelObject("Subtitle", p, {0.5f, 1}, {0, -150}, {700, 60}, "GREEN GLADE", 44, kCream);
    GameObject* picture = UIObject("Picture", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {420, 420});
    arena.icon = &AddImage(*picture, "Images/Arena/arena-1");
    arena.icon->raycastTarget = false;
    // Shifted 30 to the right to balance the trophy, which is centred 20 units left of the bar's
    // left end and so sticks out 68 units beyond it.
    GameObject* bar = UIObject("Progress", p, {0.5f, 0}, {0.5f, 0}, {30, 110}, {540, 56});
    auto& slider = AddSliderBar(*bar, "", Color::FromHex("#00000080"), "", Color::FromHex("#ffb938"), 6);
    slider.interactable = false;
    arena.progressTrophees = &slider;
    GameObject* trophy = UIObject("Trophy", &bar->transform(), {0, 0.5f}, {0, 0.5f}, {-20, 0}, {96, 96});
    AddImage(*trophy, "Images/icon-trophy").raycastTarget = false;
    arena.trophees = LabelObject("Count", &bar->transform(), {0.5f, 0.5f}, {0, 0}, {540, 56}, "0/25", 40, Color::white());
}

GameObject* TabContent(const std::string& name, Transform* parent, const std::string& heading) {
    // Stretched over the parent, then cut to the space between strip and tab bar. The height
    // shrinks by 300 + 230 = 530 and the centre moves by (230 - 300) / 2 = -35, which puts the
    // bottom edge 230 above the parent's bottom and the top edge 300 below its top.
    GameObject* tab = UIObject(name, parent, {0, 0}, {1, 1}, {0, (kTabBarHeight - kStripHeight) / 2.f},
                               {0, -(kStripHeight + kTabBarHeight)});
    // An empty heading makes no label; the battle, hero and upgrade tabs use this.
    if (!heading.empty()) LabelObject("Heading", &tab->transform(), {0.5f, 1}, {0, -90}, {900, 100}, heading, 72, kGold);
    return tab;
}

void TabBar(Transform* parent) {
    GameObject* bar = UIObject("Tab Bar", parent, {0, 0}, {1, 0}, {0, 0}, {0, kTabBarHeight}, {0.5f, 0});
    AddImage(*bar, "", kBar);  // takes the taps between the tabs
    auto& manager = bar->AddComponent<TabManager>();
    // Centres the row on the bar: with six tabs the first centre is -180 * 5 / 2 = -450, and the
    // others follow at -270, -90, 90, 270 and 450.
    const float firstX = -kTabWidth * (float(kTabs.size()) - 1.f) / 2.f;
    // Made before the tabs, because later siblings draw on top: the marker then lies behind the
    // icons and labels.
    GameObject* marker = UIObject("Indicator", &bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {firstX, 0},
                                  {kTabWidth, kTabBarHeight - 10});
    AddImage(*marker, "Images/tab-indicator").raycastTarget = false;
    manager.indicator = Rect(marker);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const TabArt& art = kTabs[i];
        GameObject* place = UIObject(art.caption, &bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {firstX + kTabWidth * float(i), 0}, {kTabWidth, kTabBarHeight});
        // Fully transparent, yet it still takes raycasts, so the button answers over the tab's
        // whole 180 by 230 area and not just on the icon.
        AddImage(*place, "", Color::FromHex("#00000000"));
        auto& tab = place->AddComponent<TabController>();
        tab.tabType = art.type;
        tab.button = &place->AddComponent<platform::Button>();
        GameObject* icon = UIObject("Icon", &place->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
        tab.icon = &AddImage(*icon, art.icon);
        tab.icon->raycastTarget = false;
        tab.label = LabelObject("Label", &place->transform(), {0.5f, 0.5f}, {0, -50}, {kTabWidth, 50}, art.caption, 34,
                                kCream);
        // Label and unlock line both start inactive, so a new tab shows its icon alone until one
        // of them is switched on.
        tab.label->gameObject()->SetActive(false);
        tab.unlockText = LabelObject("Unlock", &place->transform(), {0.5f, 0.5f}, {0, -78}, {kTabWidth, 46}, "", 34, kMuted);
        tab.unlockText->gameObject()->SetActive(false);
        manager.tabControllers.emplace_back(&tab);
    }
}

}  // namespace

// Build order is drawing order here. The tab contents come first, then the strip and the tab bar,
// so that the bar covers the lowered play button, and the search overlay last. Each builder fills
// in the controller fields for the parts it makes.
void BuildMainMenu(Transform* canvas) {
    // MenuRoot sets this pointer to the object that holds the menu's visible parts; everything
    // below is parented to it, not to the canvas.
    GameObject* content = nullptr;
    auto& menu = MenuRoot<MainMenuController>("Main Menu", canvas, content);
    Transform* c = &content->transform();
    AddImage(*UIFill("Veil", c), "", Color::FromHex("#1d153099")).raycastTarget = false;

    GameObject* battle = TabContent("Battle Content", c, "");
    menu.battleContent = battle;
    ArenaPanel(&battle->transform());
    // Authored below its tab's bottom edge, hidden behind the tab bar: Show brings both anchors to
    // that edge.
    GameObject* play = CaptionButton("Play", &battle->transform(), {0.5f, -0.25f}, {0, 150}, {620, 220},
                                     "Images/button-orange", "PLAY", 110);
    // With a tab 1200 units high, the -0.25 anchor lies 300 below the bottom edge, so the button
    // spans 260 to 40 below it. Once the anchors reach the edge, the same offset of 150 puts it 40
    // to 260 above.
    menu.playButton = play->GetComponent<platform::Button>();
    // Anchored to the tab's bottom edge from the start, with its offset of 345 chosen against the
    // raised play button, whose top is at 260.
    BuildFindOpponentButton(&battle->transform(), {0.5f, 0.f}, {0, 345});

    menu.heroContent = TabContent("Hero Content", c, "");
    BuildDeckTab(&menu.heroContent->transform());
    menu.upgradeContent = TabContent("Upgrade Content", c, "");
    BuildUpgradeTab(&menu.upgradeContent->transform());
    menu.rankContent = TabContent("Rank Content", c, "RANKING");
    LeaderboardPopupController& board = BuildRankTab(&menu.rankContent->transform());
    // The listener keeps a handle, not a bare reference, so if the board has been destroyed by the
    // time the event fires, get() gives null and the call is skipped.
    menu.onRankTabShown.AddListener([shown = platform::Handle<LeaderboardPopupController>(&board)] {
        if (LeaderboardPopupController* b = shown.get()) b->OnShow(true);
    });
    // Only the battle content stays active, in step with the marker's starting place. The others
    // are switched off after they are fully built and wired.
    for (auto* tab : {menu.heroContent.get(), menu.upgradeContent.get(), menu.rankContent.get()}) tab->SetActive(false);

    ProfileStrip(menu, c);
    TabBar(c);
    BuildSearchOverlay(c);  // over the whole menu, tab bar included
}

}  // namespace content
