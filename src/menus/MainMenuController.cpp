/*
 * Fills the main menu from the stored profile and routes its buttons and tabs to popups, tab
 * contents and the match. Awake hooks the listeners, so the tab bar has its callback by the time
 * Start clicks the battle tab. Start then chains the greetings: the unlock popup if one is due,
 * with the leaderboard check after it closes, or that check straight away. Popups are made under
 * the content and kept as handles, which show whether one still exists. OnPlay updates the profile
 * before it hands over to the HUD, since the HUD reads it.
 */
#include "menus/MainMenuController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/ArenaHelpers.h"
#include "data/Constants.h"
#include "data/HeroHelpers.h"
#include "data/LeaderbordDatabase.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "data/RankHelpers.h"
#include "menus/ArenaController.h"
#include "menus/InGameMenuController.h"
#include "menus/MenuManager.h"
#include "menus/MenuTweens.h"
#include "menus/NameLabel.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "menus/UnlockHeroPopupController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MainMenuController::Awake() {
    _menuManager = platform::FindObjectOfType<MenuManager>(true);
    _arenaController = gameObject()->GetComponentInChildren<ArenaController>(true);
    // The tab bar calls back through a handle, so a click that arrives after this menu is gone has
    // no effect.
    if (auto* tabs = gameObject()->GetComponentInChildren<TabManager>(true))
        tabs->showTabContent = [self = platform::Handle<MainMenuController>(this)](TabType type) {
            if (MainMenuController* menu = self.get()) menu->ShowTabContent(type);
        };
    // Only this listener's token is kept, because OnPlay takes the listener off and puts it back;
    // the other two stay on.
    if (platform::Button* b = playButton.get()) _playListener = b->onClick.AddListener([this] { OnPlay(); });
    if (platform::Button* b = settingsButton.get()) b->onClick.AddListener([this] { OnClickSettings(); });
    if (platform::Button* b = profileButton.get()) b->onClick.AddListener([this] { OnClickProfile(); });
}

void MainMenuController::Start() {
    RefreshProfileData();
    // The menu opens on the battle tab.
    if (auto* tabs = gameObject()->GetComponentInChildren<TabManager>(true))
        tabs->OnClick(tabs->GetTabController(TabType::BATTLE));
    // The battle tab's arena panel: the arena the player's trophies are in.
    if (ArenaController* arena = _arenaController.get())
        arena->SetData(ArenaHelpers::GetFloorArena(ProfileDatabase::GetTrophiesCount()));

    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    // The stored level is tested first, so no popup is made for a level already greeted. At level
    // 8 with 3 stored, 3 < 8 lets the card with lock level 8 be greeted; closing stores 8, and at
    // the next start 8 < 8 fails and the leaderboard check runs directly.
    if (ProfileDatabase::GetUnlockPopupLevel() < level &&
        GreetHeroUnlockedAt(level, [self = platform::Handle<MainMenuController>(this), level] {
            // The level is stored on closing, not on opening, so a popup that was never closed
            // comes again at the next start. The store does not need the menu, hence it sits
            // outside the handle check.
            if (MainMenuController* menu = self.get()) menu->ShowLeaderboardPopup();
            ProfileDatabase::SetUnlockPopupLevel(level);
        }))
        return;
    ShowLeaderboardPopup();
}

// On false, onClose has not been called and will not be, so the caller must take the next step
// itself. Both callers do so by going to the leaderboard check.
bool MainMenuController::GreetHeroUnlockedAt(std::int32_t lockLevel, std::function<void()> onClose) {
    // The list is a temporary copy made for this loop, which is why the hero can be moved out of
    // it into the popup.
    for (Hero& hero : HeroHelpers::GetAllHerosData(nullptr)) {
        if (hero.lockLevel != lockLevel) continue;
        // Only the first card with that level counts; a card open from the start is no news.
        if (hero.lockLevel == 0) return false;
        platform::GameObject* made = platform::Resources::Instantiate(UnlockHeroPopupController::TEMPLATE_PATH, content.get());
        auto* popup = made ? made->GetComponent<UnlockHeroPopupController>() : nullptr;
        if (!popup) return false;
        popup->SetData(std::move(hero), [self = platform::Handle<MainMenuController>(this), onClose = std::move(onClose)] {
            // The caller's step runs before the signal, so listeners to onGreetingClosed find the
            // level stored and any leaderboard popup already made.
            if (onClose) onClose();
            if (MainMenuController* menu = self.get()) menu->onGreetingClosed.Invoke();
        });
        // Kept before Open, so IsGreeting answers true from the moment the popup starts to open.
        _greeting = popup;
        popup->Open();
        return true;
    }
    return false;
}

bool MainMenuController::IsGreeting() const {
    const UnlockHeroPopupController* greeting = _greeting.get();
    // The handle can still reach a popup that is being destroyed, so that state counts as gone
    // too.
    return greeting && !greeting->gameObject()->isDestroying();
}

void MainMenuController::Show(Action onShow) {
    // The base gets no callback here; passing onShow on would let it run apart from the end of the
    // button's move.
    MenuController::Show(nullptr);
    platform::Sequence sequence = platform::Tweens::NewSequence();
    platform::Button* play = playButton.get();
    menu_tweens::InsertAnchorsTo(sequence, 0.35f,
                                 play ? play->gameObject()->GetComponent<platform::RectTransform>() : nullptr,
                                 {0.5f, 0.f}, 0.2f);
    sequence.OnComplete(this, [this, onShow] {
        // The caller's callback comes before the signal, so listeners to onShown find its work
        // done.
        if (onShow) onShow();
        onShown.Invoke();
    });
}

void MainMenuController::RefreshProfileData() {
    if (platform::Text* t = levelText.get()) t->text = fmt::format("LEVEL {0}", LevelDatabase::GetCurrentLevel());
    if (platform::Text* t = coinText.get()) t->text = fmt::format("{0}", ProfileDatabase::GetCoinCount());
    if (platform::Text* t = gemText.get()) t->text = fmt::format("{0}", ProfileDatabase::GetGemCount());
    if (platform::Image* i = profileIcon.get())
        i->sprite = ProfileIconHelpers::GetSpriteByIconIndex(ProfileDatabase::GetProfileIcon());
    if (platform::Text* t = profileNameText.get()) {
        // Taken once, because the label shrinks for long names and a later reading would take the
        // reduced size for the full one. With an authored size of 40 and a long name shown at 28,
        // the next short name still starts from 40. Zero means not taken yet.
        if (_nameFontSize == 0) _nameFontSize = t->fontSize;
        name_label::Show(*t, ProfileDatabase::GetProfileName(), _nameFontSize);
    }
    // Read once, so the count, the rank title and the badge all rest on the same number.
    const std::int32_t trophies = ProfileDatabase::GetTrophiesCount();
    if (platform::Text* t = trophiesCountText.get()) t->text = fmt::format("{0}", trophies);
    const RankType rank = RankHelpers::GetRankType(trophies);
    if (platform::Text* t = titleRankText.get()) t->text = RankHelpers::GetRankTitle(rank);
    if (platform::Image* i = badgeRank.get()) i->sprite = RankHelpers::GetSpriteByRankType(rank);
}

void MainMenuController::OnPlay() {
    // Only its own listener goes and comes back: a listener removed during a press is not called,
    // and the tutorial's step on this button must still hear the press.
    platform::Button* play = playButton.get();
    if (play) play->onClick.RemoveListener(_playListener);
    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    {
        platform::KeyValueStore::Transaction start;  // the tour's step and the match money together
        // The order of these two tests matters. A player at the first-done step on level 3 moves
        // only to the second step with this press; with the tests swapped, the same press would
        // carry on to finished.
        if (ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_SECOND && level == 3)
            ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
        if (ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_FIRST_DONE)
            ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_SECOND);
        ProfileDatabase::SetMoneyInGameCount(0);
    }
    // Called after the block has closed the transaction, because StartGame reads the match money
    // for its label.
    if (auto* hud = platform::FindObjectOfType<InGameMenuController>(true)) hud->StartGame();
    if (play) _playListener = play->onClick.AddListener([this] { OnPlay(); });
}

void MainMenuController::ReplacePopup(platform::Handle<PopupController>& kept, const std::string& path) {
    // Checked before the old popup is destroyed, so a missing template leaves the current one in
    // place.
    if (!platform::Resources::HasTemplate(path)) return;
    if (PopupController* old = kept.get()) platform::Destroy(old->gameObject());
    platform::GameObject* made = platform::Resources::Instantiate(path, content.get());
    // The reference is to the member itself, so the new popup, or null after a failure, is what
    // the next call finds there.
    kept = made ? made->GetComponent<PopupController>() : nullptr;
}

void MainMenuController::OnClickSettings() { ReplacePopup(_settingsPopupController, SETTINGS_POPUP_PATH); }
void MainMenuController::OnClickProfile() { ReplacePopup(_profilePopupController, PROFILE_POPUP_PATH); }

void MainMenuController::ShowOnly(platform::GameObject* shown) {
    // Contents are compared by object, so a null argument matches none of the existing ones and
    // switches them all off.
    for (platform::GameObject* tab : {battleContent.get(), heroContent.get(), upgradeContent.get(), rankContent.get()})
        if (tab) tab->SetActive(tab == shown);
}

void MainMenuController::ShowBattleTabContent() { ShowOnly(battleContent.get()); }
void MainMenuController::ShowHeroTabContent() { ShowOnly(heroContent.get()); }
void MainMenuController::ShowUpgradeTabContent() { ShowOnly(upgradeContent.get()); }
void MainMenuController::ShowRankTabContent() {
    ShowOnly(rankContent.get());
    // Sent after the content is active, so listeners work on a board that is already showing.
    onRankTabShown.Invoke();
}

void MainMenuController::ShowTabContent(TabType type) {
    switch (type) {
        case TabType::BATTLE: ShowBattleTabContent(); break;
        case TabType::HERO: ShowHeroTabContent(); break;
        case TabType::UPGRADE: ShowUpgradeTabContent(); break;
        case TabType::RANK: ShowRankTabContent(); break;
        // These tabs have no content, so the one on screen stays.
        case TabType::SOON_1:
        case TabType::SOON_2: break;
    }
}

void MainMenuController::ShowLeaderboardPopup() {
    if (LevelDatabase::GetCurrentLevel() < Constants::RANKING_TAB_LEVEL_UNLOCK) return;
    // If the board was built at 120 trophies and the player still has 120, nothing opens; at 135,
    // or after a loss at 105, it does.
    if (LeaderbordDatabase::GetPlayerTrophies() == ProfileDatabase::GetTrophiesCount()) return;  // unchanged
    if (PopupController* old = _leaderboardPopupController.get()) platform::Destroy(old->gameObject());
    platform::GameObject* made = platform::Resources::Instantiate(LEADERBOARD_POPUP_PATH, content.get());
    // A failed instantiation leaves the handle empty, and then no routine is started.
    _leaderboardPopupController = made ? made->GetComponent<PopupController>() : nullptr;
    // Opened once the frame is over: the popup builds its rows when it opens.
    if (_leaderboardPopupController) StartRoutine(OpenAtEndOfFrame(_leaderboardPopupController));
}

// The handle is taken by value so that it lives in the coroutine across the wait. It is resolved
// only afterwards, as the popup may have been destroyed within the frame.
platform::Routine MainMenuController::OpenAtEndOfFrame(platform::Handle<PopupController> popup) {
    co_await platform::EndOfFrame{};
    if (PopupController* p = popup.get()) p->Open();
}

void MainMenuController::OnChangeArena(std::int32_t nextArenaIndex) {
    ProfileDatabase::SetCurrentArena(nextArenaIndex);
    // The arena's index is matched against the heroes' lock levels here, not the player's level.
    // Unlike the greeting in Start, this one leaves the stored unlock-popup level alone.
    if (!GreetHeroUnlockedAt(nextArenaIndex, [self = platform::Handle<MainMenuController>(this)] {
            if (MainMenuController* menu = self.get()) menu->ShowLeaderboardPopup();
        }))
        ShowLeaderboardPopup();
}

void MainMenuController::Describe(nlohmann::json& out) const {
    MenuController::Describe(out);
    // The labels' own text is reported, not the profile, so the output shows what the last refresh
    // put on screen. A missing label leaves its key out.
    if (const platform::Text* t = levelText.get()) out["levelText"] = t->text;
    if (const platform::Text* t = coinText.get()) out["coinText"] = t->text;
    if (const platform::Text* t = gemText.get()) out["gemText"] = t->text;
    if (const platform::Text* t = trophiesCountText.get()) out["trophiesCountText"] = t->text;
    if (const platform::Text* t = titleRankText.get()) out["titleRankText"] = t->text;
    if (const platform::Text* t = profileNameText.get()) out["profileNameText"] = t->text;
}
