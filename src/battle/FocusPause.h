#pragma once
// A match stops while the game is out of the player's sight: when the window loses focus or is
// minimised (on a phone: goes to the background) during a match, the battle pauses, and it goes on
// when the window is back. A battle already paused by the game itself (the ability choice, the
// tutorial) is left to whoever paused it: the return of focus resumes only a pause made here.
class FocusPause {
public:
    FocusPause() = delete;

    // Once per process, before the engine runs.
    static void Install();
    // The listeners' work, callable from tests: away = the window lost focus or was minimised.
    static void OnAway(bool away);
    static bool PausedByFocus();
};
