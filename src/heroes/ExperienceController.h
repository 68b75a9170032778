#pragma once
// The party's experience within one match, shown as a bar and the match level on the in-game
// screen; the numbers are the match's (Match: level, experience within it, its requirement).
// Incoming experience is queued and worked off by one routine, one step at a time: a step never
// crosses a level boundary (the rest is applied as steps of the next level), and each step
// animates the bar in about 0.2 s; the match's experience changes only once the step has ended.
// Each level reached opens the ability choice 0.5 s later. Nothing of it is stored. Every monster
// that leaves the match gives its experience (the controller listens to its match).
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
    std::shared_ptr<Match> match;  // wired with the scene

    void Awake() override;
    void Start() override;
    void AddExperience(float amount);
    void LevelUp();
    void UpdateUIInstant();

    std::int32_t GetCurrentLevel() const { return match->experienceLevel(); }
    float GetCurrentXP() const { return match->experience(); }
    float GetXPToNextLevel() const { return match->experienceToNextLevel(); }
    bool IsProcessing() const { return _isProcessing; }
    std::size_t QueuedAmounts() const { return _xpQueue.size(); }

    void Describe(nlohmann::json& out) const override;

private:
    // The match reached a level: the sound, the level shown, and the choice 0.5 s later.
    void OnLevelUp();
    platform::Routine ProcessQueue();
    platform::Routine OpenChoiceAfterLevelUp();
    void SetBar(float fraction);

    float _xpLerpSpeed = 5.f;
    std::deque<float> _xpQueue;
    bool _isProcessing = false;
};
