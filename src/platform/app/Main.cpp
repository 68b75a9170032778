#include "platform/app/Main.h"

#include <iostream>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/Game.h"
#include "platform/app/GameOptions.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/RemindersCommand.h"

namespace platform {
namespace {

// The data folder must be a folder the game can make or find: a run that cannot keep the save
// anywhere is refused at once rather than played and lost. (A folder that exists but cannot be
// written is still used: the save is read, and the player is told that progress is not kept.)
bool UsableDataDir(const std::string& dir) {
    const std::string problem = DataDirectory::Prepare(dir);
    if (problem.empty()) return true;
    std::cerr << "cartguard: --data-dir '" << dir << "' cannot be used: " << problem << "\n";
    return false;
}

}  // namespace

int RunMain(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    try {
        options = ParseCommandLine(args);
    } catch (const CommandLineError& e) {
        std::cerr << "cartguard: " << e.what() << "\n\n" << Usage();
        return 2;
    }
    GameOptions::ClearValues();
    for (const auto& [flag, value] : options.gameOptions) GameOptions::SetValue(flag, value);
    if (options.command == Options::Command::Help) {
        std::cout << Usage();
        return 0;
    }
    if (options.dataDir) {
        if (!UsableDataDir(*options.dataDir)) return 2;
        DataDirectory::Set(*options.dataDir);
    }
    switch (options.command) {
        case Options::Command::Help:
            break;
        case Options::Command::Reminders:
            return RunRemindersCommand(options.deliver, std::cout);
        case Options::Command::Play:
            return RunGame(options);
    }
    return 0;
}

}  // namespace platform
