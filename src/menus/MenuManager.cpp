/*
 * Resolves the four menus once, then polls the game state each frame and switches menus when it
 * differs from the state handled last. Awake fills the typed handles and Start copies them into
 * the list that hiding and GetShownMenu walk, so a menu missing from that list would never be
 * hidden. Win and Lose bypass the list and go straight to their own screen.
 */
#include "menus/MenuManager.h"

#include <nlohmann/json.hpp>

#include "match/DataState.h"
#include "menus/InGameMenuController.h"
#include "menus/LoseMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/WinMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using platform::FindObjectOfType;

void MenuManager::Awake() {
    _menuControllers.clear();
    _inGameMenuController = FindObjectOfType<InGameMenuController>(true);
    _mainMenuController = FindObjectOfType<MainMenuController>(true);
    _winMenuController = FindObjectOfType<WinMenuController>(true);
    _loseMenuController = FindObjectOfType<LoseMenuController>(true);
}

void MenuManager::Start() {
    // List order is also search order for GetShownMenu. A menu that was not found leaves an empty
    // entry, which every loop over the list skips.
    _menuControllers.emplace_back(_inGameMenuController.get());
    _menuControllers.emplace_back(_mainMenuController.get());
    _menuControllers.emplace_back(_winMenuController.get());
    _menuControllers.emplace_back(_loseMenuController.get());
}

void MenuManager::Update() {
    const GameState state = DataState::gameState;
    // Without this return the menu's Show, and its entry animation, would start again every frame.
    if (state == _previousGameState) return;
    switch (state) {
        case GameState::MAIN_MENU: DisplayMenu(_mainMenuController.get()); break;
        case GameState::IN_GAME: DisplayMenu(_inGameMenuController.get()); break;
        case GameState::WIN: DisplayMenu(_winMenuController.get()); break;
        case GameState::LOSE: DisplayMenu(_loseMenuController.get()); break;
        case GameState::IS_ENDING: break;  // the menu shown so far stays
        default: HideAllMenu(); break;
    }
    // Stores the local copy instead of reading the global again, so a state changed while a menu
    // was being shown still counts as new at the next frame.
    _previousGameState = state;
}

void MenuManager::DisplayMenu(MenuController* activeMenu) {
    // A null menu shows nothing, and the loop then hides every listed menu, as HideAllMenu does.
    if (activeMenu) activeMenu->Show(nullptr);
    for (auto& menu : _menuControllers)
        if (MenuController* m = menu.get(); m && m != activeMenu) m->Hide(nullptr);
}

void MenuManager::HideAllMenu() {
    for (auto& menu : _menuControllers)
        if (MenuController* m = menu.get()) m->Hide(nullptr);
}

void MenuManager::Win() {
    if (auto* w = _winMenuController.get()) w->Win();
}

void MenuManager::Lose() {
    if (auto* l = _loseMenuController.get()) l->Lose();
}

MenuController* MenuManager::GetShownMenu() const {
    // The first match wins: with both the HUD and the win screen active, the HUD is returned.
    for (const auto& menu : _menuControllers)
        if (MenuController* m = menu.get())
            if (platform::Transform* content = m->content.get(); content && content->gameObject()->activeSelf())
                return m;
    return nullptr;
}

void MenuManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    MenuController* shown = GetShownMenu();
    out["shownMenu"] = shown ? shown->TypeName() : "none";
}
