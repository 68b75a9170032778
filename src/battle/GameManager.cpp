/*
 * Holds one level's data, wave index and pause flag, and passes the outcome of the match on to the
 * menus. Pausing and resuming act on the cart and the monsters found in the scene at that moment;
 * the flag alone stops nothing in this class. Win and Lose give a haptic signal and call the
 * matching menu controller, and do not set the game state here.
 */
#include "battle/GameManager.h"

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/DataState.h"
#include "battle/LevelHelpers.h"
#include "battle/MonsterController.h"
#include "data/SettingsDatabase.h"
#include "menus/LoseMenuController.h"
#include "menus/MenuManager.h"
#include "menus/WinMenuController.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

using platform::FindObjectOfType;
using platform::FindObjectsOfType;

void GameManager::Awake() { _menuManager = FindObjectOfType<MenuManager>(true); }

void GameManager::Start() { _dataLevel = LevelHelpers::GetDataLevel(); }

// Loads on first use, so a caller that runs before this object's Start still gets the level.
std::shared_ptr<const DataLevel> GameManager::GetDataLevel() {
    if (!_dataLevel) _dataLevel = LevelHelpers::GetDataLevel();
    return _dataLevel;
}

const Wave& GameManager::GetCurrentWave() {
    const auto& waves = GetDataLevel()->waves;
    // With 3 waves, index 3 and above yields waves[2]. The list must hold at least one wave,
    // because back() on an empty vector is undefined.
    return _waveIndex < static_cast<std::int32_t>(waves.size()) ? waves[static_cast<std::size_t>(_waveIndex)]
                                                                : waves.back();
}

int GameManager::GetWavesCount() { return static_cast<int>(GetDataLevel()->waves.size()); }

// The index keeps growing past the last wave; GetCurrentWave does the capping, while waveIndex()
// and Describe report the raw value.
void GameManager::GoToNextWave() { _waveIndex += 1; }

void GameManager::PauseGame() {
    _isGamePaused = true;
    if (auto* cart = FindObjectOfType<CartController>()) cart->PauseCooldown();
    for (MonsterController* m : FindObjectsOfType<MonsterController>(true)) m->SetSpeed(0);
}

void GameManager::ResumeGame() {
    _isGamePaused = false;
    if (auto* cart = FindObjectOfType<CartController>()) cart->ResumeCooldown();
    // A slow or a speed-up running at the pause is cancelled here.
    for (MonsterController* m : FindObjectsOfType<MonsterController>(true)) m->SetSpeed(m->GetInitialSpeed());
}

void GameManager::Win() {
    PlayHaptic(platform::HapticTypes::Success);
    if (MenuManager* menus = _menuManager.get())
        if (WinMenuController* win = menus->GetWinMenuController()) win->Win();
}

void GameManager::Lose() {
    PlayHaptic(platform::HapticTypes::Failure);
    if (MenuManager* menus = _menuManager.get())
        if (LoseMenuController* lose = menus->GetLoseMenuController()) lose->Lose();
}

void GameManager::PlayHaptic(platform::HapticTypes hapticTypes) {
    if (SettingsDatabase::IsHapticEnable()) platform::PublisherKit::Current().Haptic(hapticTypes);
}

void GameManager::Update() {
    // Desktop shortcuts; the input layer keeps them quiet while a text field has the keyboard.
    if (platform::Input::GetKeyDown("w")) Win();
    if (platform::Input::GetKeyDown("l")) Lose();
}

void GameManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    // Indexed by the numeric values of GameState, so the order here must follow the enum.
    static const char* const names[] = {"MAIN_MENU", "IN_GAME", "WIN", "LOSE", "IS_ENDING", "NONE"};
    const int state = static_cast<int>(DataState::gameState);
    out["gameState"] = state >= 0 && state < 6 ? names[state] : "unknown";
    out["level"] = _dataLevel ? _dataLevel->level : 0;
    out["waveIndex"] = _waveIndex;
    out["isGamePaused"] = _isGamePaused;
}
