/*
 * Awake runs the setup calls, then Start sets the game state and launches the loading coroutine.
 * Each frame the coroutine moves one shown value towards the load's progress, feeds it to the bar
 * and label, and releases the held scene at 0.9. Loading goes on even if either widget is missing.
 */
#include "boot/LoadingManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "dev/DeveloperStart.h"
#include "match/DataState.h"
#include "match/SceneFlow.h"
#include "menus/SaveProblemNotice.h"
#include "notifications/NotificationService.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void LoadingManager::Awake() {
    _instance = this;
    DeveloperStart::PrepareProfile();
    SaveProblemNotice::Install();
    NotificationService::Initialize();
}

void LoadingManager::Start() {
    DataState::gameState = GameState::MAIN_MENU;
    // Onboarding step 0 overrides the menu state set just above.
    if (ProfileDatabase::GetOnboardingStep() == 0) DataState::gameState = GameState::IN_GAME;
    platform::Input::multiTouchEnabled = false;
    StartRoutine(LoadScene());
}

platform::Routine LoadingManager::LoadScene() {
    auto operation = platform::SceneManager::LoadSceneAsync(SceneFlow::SceneNameForLevel(LevelDatabase::GetCurrentLevel()));
    // Without this hold the new scene would take over as soon as it loaded, cutting the bar short.
    operation->allowSceneActivation = false;
    _shown = 0;
    if (auto* s = slider.get()) s->SetValue(0);
    // The held-back load reports at most 0.9, and the bar rises by at most 1 a second: it takes
    // 0.9 s or more to fill before the level scene replaces this one.
    while (!operation->isDone()) {
        _shown = platform::math::MoveTowards(_shown, operation->progress(), platform::Time::deltaTime());
        if (auto* s = slider.get()) s->SetValue(_shown);
        if (_shown >= 0.9f) {
            // Overrides the 0.9 just set, so the bar ends full.
            if (auto* s = slider.get()) s->SetValue(1);
            operation->allowSceneActivation = true;
        }
        // The cast truncates, so 0.459 reads 45 %; the label follows the shown value, not the
        // bar's jump to 1.
        if (auto* t = percentage.get()) t->text = fmt::format("{0} %", static_cast<int>(_shown * 100));
        co_await platform::NextFrame{};
    }
}

void LoadingManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["progressShown"] = _shown;
    if (auto* t = percentage.get()) out["label"] = t->text;
}
