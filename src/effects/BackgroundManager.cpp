/*
 * Scrolls a chain of landscape parts and recycles it. Awake collects the parts already in the
 * scene, Update moves them all at the cart's speed, and once the head has gone far enough it is
 * dropped and a new part is placed behind the tail. The order of the vector carries the logic:
 * front is the head that gets tested, back is the tail that new parts are placed against.
 */
#include "effects/BackgroundManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle/CartController.h"
#include "data/LevelDatabase.h"
#include "effects/BackgroundPartController.h"
#include "match/Match.h"
#include "match/SceneFlow.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void BackgroundManager::Awake() {
    // The initial chain: the parts of the active children, in hierarchy order (head first).
    // They are this manager's parts like the ones it makes: each leaves the chain when destroyed.
    for (BackgroundPartController* part : gameObject()->GetComponentsInChildren<BackgroundPartController>(false)) {
        part->SetData(*this);
        _backgroundPartControllers.emplace_back(part);
    }
}

// Without a match there is no pause to respect, and the landscape keeps moving.
void BackgroundManager::Update() {
    if (match && match->IsPaused()) return;
    Move();
}

void BackgroundManager::Move() {
    // Without a cart the speed is 0, so the parts stand still.
    const CartController* riding = cart.get();
    const float speed = riding ? riding->speed : 0.f;
    for (const auto& part : _backgroundPartControllers)
        if (BackgroundPartController* p = part.get()) p->Move(speed);
    if (_backgroundPartControllers.empty()) return;
    BackgroundPartController* head = _backgroundPartControllers.front().get();
    if (head && head->transform().position().z >= _backgroundLength) RemoveAndAddPart(*head);
}

int BackgroundManager::ThemeForLevel(int level) { return SceneFlow::SceneNumberForLevel(level); }

// The old head leaves the chain before the new position is worked out, so back() is a surviving
// part. If it was the only one, nothing is left to attach to and no part is made.
void BackgroundManager::RemoveAndAddPart(BackgroundPartController& partToRemove) {
    RemoveBackgroundPartController(partToRemove);
    platform::Destroy(partToRemove.gameObject());
    if (_backgroundPartControllers.empty() || !_backgroundPartControllers.back()) return;
    // Measured from the tail and not from a fixed point, so overshoot leaves no gap: with the tail
    // at z 2 the new part lands at -254.
    const platform::Vector3 at =
        _backgroundPartControllers.back()->transform().position() - platform::Vector3(0, 0, _backgroundLength);
    const std::string path = fmt::format("Prefabs/Background/{0}/Part", ThemeForLevel(LevelDatabase::GetCurrentLevel()));
    platform::GameObject* made = platform::Resources::Instantiate(path, at, platform::Quaternion(1, 0, 0, 0), &transform());
    BackgroundPartController* part = made ? made->GetComponent<BackgroundPartController>() : nullptr;
    if (!part) return;
    part->SetData(*this);
    _backgroundPartControllers.emplace_back(part);
}

// Keeps the order of the remaining parts. A part that is not in the chain changes nothing, so
// repeated removal is harmless.
void BackgroundManager::RemoveBackgroundPartController(BackgroundPartController& backgroundPartController) {
    const platform::Handle<BackgroundPartController> handle(&backgroundPartController);
    _backgroundPartControllers.erase(
        std::remove(_backgroundPartControllers.begin(), _backgroundPartControllers.end(), handle),
        _backgroundPartControllers.end());
}
