#include "platform/services/Application.h"

#include <atomic>

namespace platform {
namespace {

// Atomic: a signal handler or another thread may ask to quit while the main loop reads the flag.
std::atomic<bool> quitFlag{false};

}  // namespace

void Application::Quit() { quitFlag.store(true); }
bool Application::quitRequested() { return quitFlag.load(); }
void Application::ResetQuit() { quitFlag.store(false); }

}  // namespace platform
