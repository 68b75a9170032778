#include "heroes/ExperienceController.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>
#include <string>

#include "heroes/AbilityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sound/GameSounds.h"

namespace {
constexpr float kChoiceDelay = 0.5f;
}

void ExperienceController::Awake() {
    assert(match && "the level scene hands its match to the choice and the experience bar");
    const platform::Handle<ExperienceController> self(this);
    // Monsters that leave after the result (torn down with the scene) give nothing: the match is over.
    match->onMonsterGone.AddListener([self](float experience) {
        if (ExperienceController* controller = self.get(); controller && !controller->match->result())
            controller->AddExperience(experience);
    });
    match->onLevelUp.AddListener([self](std::int32_t) {
        if (ExperienceController* controller = self.get()) controller->OnLevelUp();
    });
}

void ExperienceController::Start() { UpdateUIInstant(); }

void ExperienceController::AddExperience(float amount) {
    _xpQueue.push_back(amount);
    // The routine marks the queue itself as it starts (it runs at once up to its first wait). An
    // inactive controller cannot start it, and the queue is then left unmarked so that the next
    // amount, once the controller is active again, works off everything queued.
    if (!_isProcessing) StartRoutine(ProcessQueue());
}

platform::Routine ExperienceController::ProcessQueue() {
    _isProcessing = true;
    float left = 0.f;
    for (;;) {
        while (!(left > 0.f)) {
            if (_xpQueue.empty()) {
                _isProcessing = false;
                co_return;
            }
            left = _xpQueue.front();
            _xpQueue.pop_front();
        }
        const float need = match->experienceToNextLevel();
        const float step = std::min(left, need - match->experience());
        // The bar runs from the current value to the step's end in 1 / _xpLerpSpeed seconds.
        const float start = match->experience();
        const float target = start + step;
        float progress = 0.f;
        while (progress < 1.f) {
            progress += platform::Time::deltaTime() * _xpLerpSpeed;
            SetBar((start + std::min(progress, 1.f) * (target - start)) / need);
            co_await platform::NextFrame{};
        }
        SetBar(target / need);
        left -= step;
        match->GainExperience(step);  // a completed level is shown by OnLevelUp
    }
}

void ExperienceController::LevelUp() { match->LevelUp(); }

void ExperienceController::OnLevelUp() {
    GameSounds::Play(SoundId::LEVEL_UP);
    UpdateUIInstant();
    StartRoutine(OpenChoiceAfterLevelUp());
}

platform::Routine ExperienceController::OpenChoiceAfterLevelUp() {
    co_await platform::WaitForSeconds{kChoiceDelay};
    if (auto* abilities = gameObject()->scene().FindObjectOfType<AbilityManager>(true)) abilities->ShowPanel(false);
}

void ExperienceController::UpdateUIInstant() {
    if (platform::Text* t = levelText.get()) t->text = std::to_string(match->experienceLevel());
    const float need = match->experienceToNextLevel();
    SetBar(need > 0 ? match->experience() / need : 0.f);
}

void ExperienceController::SetBar(float fraction) {
    if (platform::Slider* bar = experienceBar.get()) bar->SetValueWithoutNotify(fraction);
}

void ExperienceController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["level"] = match->experienceLevel();
    out["xp"] = match->experience();
    out["xpToNextLevel"] = match->experienceToNextLevel();
    out["queued"] = _xpQueue.size();
    out["processing"] = _isProcessing;
}
