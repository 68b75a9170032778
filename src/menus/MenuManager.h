#pragma once
// Shows the menu that belongs to the global game state; code changes the state, never the menu.
#include <vector>

#include "battle/GameState.h"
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

private:
    std::vector<platform::Handle<MenuController>> _menuControllers;
    platform::Handle<InGameMenuController> _inGameMenuController;
    platform::Handle<MainMenuController> _mainMenuController;
    platform::Handle<WinMenuController> _winMenuController;
    platform::Handle<LoseMenuController> _loseMenuController;
    GameState _previousGameState = GameState::NONE;
};
