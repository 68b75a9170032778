/*
 * Owns the match and carries its pause to the field. PauseGame and ResumeGame only ask the match;
 * the cart and monsters are stopped and released by listeners that Awake adds to the match's
 * events, so a pause made on the match directly has the same effect. Win and Lose play a haptic,
 * if the settings allow it, and finish the match.
 */
#include "battle/GameManager.h"

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/MonsterController.h"
#include "data/SettingsDatabase.h"
#include "match/DataState.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

using platform::FindObjectOfType;
using platform::FindObjectsOfType;

void GameManager::Awake() {
    // The match is shared and may outlive this manager, so the listeners hold a handle and do
    // nothing once it is empty.
    const platform::Handle<GameManager> self(this);
    GetMatch().onPaused.AddListener([self] {
        if (GameManager* gm = self.get()) gm->StopTheField();
    });
    GetMatch().onResumed.AddListener([self] {
        if (GameManager* gm = self.get()) gm->ReleaseTheField();
    });
}

Match& GameManager::GetMatch() {
    // Created on first use, so callers that run before Awake get a match too.
    if (!match) match = std::make_shared<Match>();
    return *match;
}

void GameManager::PauseGame() { GetMatch().PauseGame(); }

void GameManager::ResumeGame() { GetMatch().ResumeGame(); }

void GameManager::StopTheField() {
    if (auto* cart = FindObjectOfType<CartController>()) cart->PauseCooldown();
    for (MonsterController* m : FindObjectsOfType<MonsterController>(true)) m->SetSpeed(0);
}

void GameManager::ReleaseTheField() {
    if (auto* cart = FindObjectOfType<CartController>()) cart->ResumeCooldown();
    // A slow or a speed-up running at the pause is cancelled here.
    for (MonsterController* m : FindObjectsOfType<MonsterController>(true)) m->SetSpeed(m->GetInitialSpeed());
}

void GameManager::Win() {
    PlayHaptic(platform::HapticTypes::Success);
    GetMatch().Finish(true);
}

void GameManager::Lose() {
    PlayHaptic(platform::HapticTypes::Failure);
    GetMatch().Finish(false);
}

void GameManager::PlayHaptic(platform::HapticTypes hapticTypes) {
    if (SettingsDatabase::IsHapticEnable()) platform::PublisherKit::Current().Haptic(hapticTypes);
}

void GameManager::Update() {
    // Test keys, only while a match runs; the input layer keeps them quiet while a text field has
    // the keyboard.
    if (!testKeys || DataState::gameState != GameState::IN_GAME) return;
    if (platform::Input::GetKeyDown("w")) Win();
    if (platform::Input::GetKeyDown("l")) Lose();
}

void GameManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    static const char* const names[] = {"MAIN_MENU", "IN_GAME", "WIN", "LOSE", "IS_ENDING", "NONE"};
    const int state = static_cast<int>(DataState::gameState);
    // The names follow the numeric order of GameState and must change with it; a value outside 0
    // to 5 reads "unknown".
    out["gameState"] = state >= 0 && state < 6 ? names[state] : "unknown";
    // Tests the field and not GetMatch, which would create a match merely to describe it.
    if (!match) return;
    out["level"] = match->GetDataLevel()->level;
    out["waveIndex"] = match->waveIndex();
    out["isGamePaused"] = match->IsPaused();
}
