#pragma once
// The main menu: the profile strip, the four tab contents the tab bar chooses between, the play
// button, the settings and profile buttons, and the greetings that come when the menu is first
// shown at a level (a hero card unlocking at that level).
//
// Contracts:
//  - Before its first frame the strip is filled ("LEVEL {n}", coins, gems, trophies, rank title
//    and badge, icon, and the name as plain text that shrinks to keep within its label,
//    NameLabel.h). Then, if a hero card unlocks at exactly the current level (the soldier at 3,
//    the mage at 8, ...) and the stored unlock-popup level is below it, the unlock popup comes
//    once; closing it stores the level. Otherwise, and after that popup, the leaderboard popup
//    follows when it is due (ShowLeaderboardPopup: from level 10, when the trophies differ from
//    those the board was last built with; opened one frame later).
//  - The rank tab shows the embedded board, built anew each time the tab is chosen.
//  - OnPlay: step 2 at level 3 finishes the onboarding, then step 1 becomes 2; the match money
//    is reset and the HUD starts the match (state IN_GAME; the menu manager swaps the menus).
//  - Show: the play button settles at the bottom centre (both anchors to (0.5, 0) from 0.35 s
//    over 0.2 s); onShow runs when that has completed.
//  - The tab bar under the menu calls the Show*TabContent operations: each activates its own
//    content and deactivates the three others.
//  - OnClickSettings / OnClickProfile replace any earlier instance of their popup by a new one
//    made under the content from its template (shown as authored, not sent Open()).
//  - OnChangeArena stores the arena and greets a hero card whose lock level equals the arena's
//    index; nothing in the game calls it yet.
#include <cstdint>
#include <functional>
#include <string>

#include "menus/MenuController.h"
#include "platform/core/Signal.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class ArenaController;
class MenuManager;
class UnlockHeroPopupController;
class PopupController;
class TabManager;
enum class TabType : std::int32_t;

class MainMenuController : public MenuController {
public:
    static constexpr const char* SETTINGS_POPUP_PATH = "Prefabs/UI/Popup/SettingsPopup";
    static constexpr const char* PROFILE_POPUP_PATH = "Prefabs/UI/Popup/ProfilePopup";
    static constexpr const char* LEADERBOARD_POPUP_PATH = "Prefabs/UI/Popup/Leaderboard";

    platform::Handle<platform::Button> playButton;
    platform::Handle<platform::Button> settingsButton;
    platform::Handle<platform::Button> profileButton;
    platform::Handle<platform::GameObject> battleContent;
    platform::Handle<platform::GameObject> heroContent;
    platform::Handle<platform::GameObject> upgradeContent;
    platform::Handle<platform::GameObject> rankContent;
    platform::Handle<platform::Text> levelText;
    platform::Handle<platform::Text> coinText;
    platform::Handle<platform::Text> gemText;
    platform::Handle<platform::Text> trophiesCountText;
    platform::Handle<platform::Text> titleRankText;
    platform::Handle<platform::Text> profileNameText;
    platform::Handle<platform::Image> profileIcon;
    platform::Handle<platform::Image> badgeRank;
    void Awake() override;
    void Start() override;
    void Show(Action onShow) override;
    // The entry animation has ended (the menu tours resume here).
    platform::Signal<> onShown;
    // The rank tab came up (its board scrolls to the player's row).
    platform::Signal<> onRankTabShown;
    // The hero-unlock greeting is on screen; onGreetingClosed follows when it goes.
    bool IsGreeting() const;
    platform::Signal<> onGreetingClosed;

    void RefreshProfileData();
    void OnPlay();
    void OnClickSettings();
    void OnClickProfile();
    void ShowBattleTabContent();
    void ShowHeroTabContent();
    void ShowUpgradeTabContent();
    void ShowRankTabContent();
    void ShowLeaderboardPopup();
    void OnChangeArena(std::int32_t nextArenaIndex);

    void Describe(nlohmann::json& out) const override;

private:
    void ShowTabContent(TabType type);
    void ShowOnly(platform::GameObject* shown);
    // Makes the unlock popup for the first card whose lock level is `lockLevel` and opens it;
    // false when no card (other than the always-open ones) unlocks there.
    bool GreetHeroUnlockedAt(std::int32_t lockLevel, std::function<void()> onClose);
    // Replaces the popup kept in `kept` by a new instance of `path` under the content.
    void ReplacePopup(platform::Handle<PopupController>& kept, const std::string& path);
    platform::Routine OpenAtEndOfFrame(platform::Handle<PopupController> popup);

    platform::Handle<MenuManager> _menuManager;
    platform::Handle<ArenaController> _arenaController;
    platform::Handle<PopupController> _settingsPopupController;
    platform::Handle<PopupController> _profilePopupController;
    platform::Handle<UnlockHeroPopupController> _greeting;
    platform::Handle<PopupController> _leaderboardPopupController;
    platform::ListenerToken _playListener = 0;
    int _nameFontSize = 0;  // the name label's authored size, taken at the first refresh
};
