#pragma once
// The pulsing icon that marks a slot the chosen ability would level up: from its first frame
// its local scale swells to 2.5 and back, without end.
#include "platform/core/Component.h"

class UpIconController : public platform::Behaviour {
public:
    static constexpr float PULSE_SCALE = 2.5f;
    static constexpr float PULSE_SECONDS = 0.35f;

    void Start() override;
};
