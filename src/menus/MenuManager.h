#pragma once
// Shows the menu that belongs to the global game state; code changes the state, never the menu.
//
// Each frame the manager compares DataState::gameState with the state it handled last (NONE at
// first, so the first frame always shows the boot scene's state) and acts only on a change:
// MAIN_MENU, IN_GAME, WIN and LOSE display their menu (its Show first, then Hide on every other
// menu in list order: HUD, main, win, lose); IS_ENDING leaves the current menu on screen; NONE or
// any other value hides all four. Only the value seen at the frame counts, so several changes
// within one frame act on the last, and a menu's Show (with its entry animation) runs once per
// change, also when the state comes back to the same value after IS_ENDING.
#include <vector>

#include "match/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MenuController;
class InGameMenuController;
class MainMenuController;
class WinMenuController;
class LoseMenuController;

class MenuManager : public platform::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void DisplayMenu(MenuController* activeMenu);
    void HideAllMenu();
    void Win();
    void Lose();
    InGameMenuController* GetInGameMenuController() const { return _inGameMenuController.get(); }
    MainMenuController* GetMainMenuController() const { return _mainMenuController.get(); }
    WinMenuController* GetWinMenuController() const { return _winMenuController.get(); }
    LoseMenuController* GetLoseMenuController() const { return _loseMenuController.get(); }
    // The menu on screen (its content active), or none.
    MenuController* GetShownMenu() const;
    void Describe(nlohmann::json& out) const override;

private:
    std::vector<platform::Handle<MenuController>> _menuControllers;
    platform::Handle<InGameMenuController> _inGameMenuController;
    platform::Handle<MainMenuController> _mainMenuController;
    platform::Handle<WinMenuController> _winMenuController;
    platform::Handle<LoseMenuController> _loseMenuController;
    GameState _previousGameState = GameState::NONE;
};
