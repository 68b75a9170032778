#pragma once
// Where the game keeps its files: --data-dir when given, else $XDG_DATA_HOME/cartguard,
// else ~/.local/share/cartguard. Created on first use.
#include <filesystem>
#include <string>

namespace platform {

struct DataDirectory {
    // The reference stays valid until the next Set or Reset.
    static const std::filesystem::path& Get();
    static void Set(const std::filesystem::path& dir);
    // Makes the folder when it is missing; empty when it is a folder then, else why not.
    static std::string Prepare(const std::filesystem::path& dir);

    // The folder used when none is set: $XDG_DATA_HOME/cartguard when that variable holds an
    // absolute path (the XDG rule: relative values are ignored), else <home>/.local/share/cartguard.
    // Null or empty arguments count as unset; with neither, a "cartguard-data" folder in the working directory.
    static std::filesystem::path Default(const char* xdgDataHome, const char* home);
    // Tests: forget the folder set or resolved, so the next Get resolves again.
    static void Reset();
};

}  // namespace platform
