#pragma once
// Tells the player, once a session, that their progress cannot be saved (a read-only or full
// disk, a save locked by another program). The store keeps what cannot be written and retries
// it; the notice only makes sure the player is not surprised by lost progress later. The reason
// itself goes to the log, not to the screen.
#include <string>

#include "platform/core/Component.h"

class SaveProblemNotice : public platform::Behaviour {
public:
    // Listens to the current store. Called by the boot scene's loader at every boot of a match;
    // the store tells its listener at most once a session.
    static void Install();
    // Shows the notice for kSeconds of real time over the active scene and, while that time is
    // not over, over the scenes loaded after it (a problem found at boot stays on screen while
    // the boot scene hands over to the level).
    static void Show();

    void Update() override;

    static constexpr const char* kMessage = "Your progress cannot be saved right now";
    static constexpr const char* kHint = "Check that the disk has free space and can be written to";
    static constexpr float kSeconds = 6.f;

private:
    static void Build();
    static inline double _secondsLeft = 0;
};
