#pragma once
// Spins the assassin's shuriken: from its first frame the object's local rotation turns to
// (90, 0, 180) over 0.5 s the full way round, linearly, and starts over, for ever.
#include "platform/core/Component.h"

class ShurikenController : public platform::Behaviour {
public:
    static constexpr float TURN_SECONDS = 0.5f;
    void Start() override;
};
