#pragma once
// The level scene's entry points of the match: win, lose, pause and resume, haptics. The match
// itself (waves, pause flag, monsters left, result) is the Match it holds, wired in when the
// scene is assembled; a scene built without one gets a fresh match at Awake. Battle objects of
// the scene reach the match through it.
#include <cstdint>
#include <memory>

#include "match/Match.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/PublisherKit.h"

class GameManager : public platform::Behaviour {
public:
    std::shared_ptr<Match> match;
    // `w` wins and `l` loses a running match (a developer's test keys; wired with the scene).
    bool testKeys = false;

    void Awake() override;
    void Update() override;

    Match& GetMatch();
    void PauseGame();
    void ResumeGame();
    void Win();
    void Lose();
    void PlayHaptic(platform::HapticTypes hapticTypes);

    void Describe(nlohmann::json& out) const override;

private:
    // What a pause and a resume of the match do to the scene: the cart's sweeps, every monster's speed.
    void StopTheField();
    void ReleaseTheField();
};
