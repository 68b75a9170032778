#pragma once
// The application: product name and quitting. The main loop ends after the frame in which Quit is asked.
#include <string>

namespace platform {

struct Application {
    static std::string productName() { return "Cartguard"; }
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();  // tests
};

}  // namespace platform
