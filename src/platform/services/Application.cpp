/*
 * Holds process-wide state behind static functions: a quit flag, a headless flag and two listener
 * lists. Notifications call the listeners directly, in the order they were added.
 */
#include "platform/services/Application.h"

#include <atomic>

namespace platform {
namespace {

// Atomic: a signal handler or another thread may ask to quit while the main loop reads the flag.
std::atomic<bool> quitFlag{false};

struct Listeners {
    std::vector<std::function<void(bool)>> focus, pause;
};
// Built on first use, so a listener can be added even while other static objects are still being
// constructed.
Listeners& L() {
    static Listeners l;
    return l;
}

}  // namespace

void Application::Quit() { quitFlag.store(true); }
bool Application::quitRequested() { return quitFlag.load(); }
void Application::ResetQuit() { quitFlag.store(false); }

namespace {
bool headlessRun = false;
}

bool Application::isHeadless() { return headlessRun; }
void Application::SetHeadless(bool headless) { headlessRun = headless; }

void Application::AddFocusListener(std::function<void(bool)> listener) { L().focus.push_back(std::move(listener)); }
void Application::AddPauseListener(std::function<void(bool)> listener) { L().pause.push_back(std::move(listener)); }
void Application::NotifyFocus(bool hasFocus) {
    // Loops over the live list, so a listener must not add or clear focus listeners while it is
    // being called.
    for (auto& l : L().focus) l(hasFocus);
}
void Application::NotifyPause(bool paused) {
    for (auto& l : L().pause) l(paused);
}
void Application::ClearListeners() { L() = {}; }

}  // namespace platform
