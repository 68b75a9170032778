#pragma once
// The application: product name, quitting, and the window's focus and pause reported to the game.
// The main loop ends after the frame in which Quit is asked.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Application {
    static std::string productName() { return "Cartguard"; }
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();  // tests
    // A headless run (fixed steps, no window), as the command line asked.
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Listeners hear when the window gains or loses focus, and when it is minimised (paused) or
    // restored. Phones report the same when the game goes to the background.
    static void AddFocusListener(std::function<void(bool hasFocus)> listener);
    static void AddPauseListener(std::function<void(bool paused)> listener);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void ClearListeners();  // tests
};

}  // namespace platform
