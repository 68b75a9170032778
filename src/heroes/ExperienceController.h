#pragma once
// The party's experience within one match: a bar and the match level on the in-game screen.
// Incoming experience is queued and worked off by one routine, one step at a time: a step never
// crosses a level boundary (the rest is applied as steps of the next level), and each step
// animates the bar in about 0.2 s. Each level reached opens the ability choice 0.5 s later.
// Completing level L takes 75 + 100 (L - 1). Nothing of it is stored. Every monster that leaves
// the match gives its experience (the controller listens to its match).
#include <cstdint>
#include <deque>
#include <memory>

#include "match/Match.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

class ExperienceController : public platform::Behaviour {
public:
    platform::Handle<platform::Slider> experienceBar;  // 0..1: experience within the level
    platform::Handle<platform::Text> levelText;
    float _currentXP = 0.f;
    std::shared_ptr<Match> match;  // wired with the scene

    void Awake() override;
    void Start() override;
    void AddExperience(float amount);
    void LevelUp();
    void UpdateUIInstant();

    std::int32_t GetCurrentLevel() const { return _currentLevel; }
    float GetXPToNextLevel() const { return _xpToNextLevel; }
    bool IsProcessing() const { return _isProcessing; }
    std::size_t QueuedAmounts() const { return _xpQueue.size(); }

    void Describe(nlohmann::json& out) const override;

private:
    platform::Routine ProcessQueue();
    platform::Routine OpenChoiceAfterLevelUp();
    void SetBar(float fraction);

    std::int32_t _currentLevel = 1;
    float _xpToNextLevel = 0.f;
    float _baseXPToLevelUp = 75.f;
    float _xpIncreasePerLevel = 100.f;
    float _xpLerpSpeed = 5.f;
    std::deque<float> _xpQueue;
    bool _isProcessing = false;
};
