#pragma once
// The back key: in the frame the back key ("escape") goes down, the application is asked to quit
// (the main loop ends after that frame, see Application.h).
#include "platform/core/Component.h"

class Quit : public platform::Behaviour {
public:
    void Update() override;
};
