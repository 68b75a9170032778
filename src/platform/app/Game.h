#pragma once
// Runs the game from a parsed command line (its data folder already set, see Main.h): sets up the
// save, the services and the renderer, loads the first scene and runs the main loop (a window,
// or headless at fixed 1/60 s steps). Returns the process exit code.
#include "platform/app/CommandLine.h"

namespace platform {

int RunGame(const Options& options);

// The first scene: --scene, else the boot scene "Loading" once the game registers it, else "Demo".
std::string FirstScene(const Options& options);

}  // namespace platform
