/*
 * Checks that opening a window fails with a message on stderr when the environment leaves no
 * visible display to open it on. Each test first arranges the variables through an Environment,
 * then captures stderr around Open and searches the text. The variables belong to the whole
 * process, so they must be set before the window code looks at them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/Window.h"

namespace {

// Sets environment variables for one test and puts them back.
class Environment {
public:
    ~Environment() {
        for (auto& [name, value] : _saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied because setenv may invalidate the pointer from getenv; nullopt
        // keeps "unset" apart from "set but empty".
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(WindowNoDisplay, NoDisplayVariableIsReportedBeforeSdlStarts) {
    Environment env;
    // Cleared too, so that a driver named by the caller's environment does not decide the outcome.
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    EXPECT_NE(platform::Window::NoDisplayReason(), "");
    testing::internal::CaptureStderr();
    platform::Window window;
    EXPECT_FALSE(window.Open("test", 540, 960));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cartguard: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, use --headless"),
              std::string::npos)
        << err;
    // Either variable is enough: DISPLAY is still unset here.
    env.Set("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_EQ(platform::Window::NoDisplayReason(), "");
}

// A window asked for while SDL can only pick a driver that shows nothing.
TEST(WindowNoDisplay, InvisibleVideoDriversAreRefused) {
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        Environment env;
        env.Set("SDL_VIDEODRIVER", driver);
        testing::internal::CaptureStderr();
        platform::Window window;
        EXPECT_FALSE(window.Open("test", 540, 960));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cartguard: no display: "), std::string::npos) << err;
        EXPECT_NE(err.find("use --headless"), std::string::npos) << err;
    }
}

}  // namespace
