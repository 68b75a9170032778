/*
 * Runs one of three commands and returns its result as the exit code: 0 for help, 2 for a command
 * line that cannot be parsed.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/Game.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/RemindersCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    platform::Options options;
    try {
        options = platform::ParseCommandLine(args);
    } catch (const platform::CommandLineError& e) {
        std::cerr << "cartguard: " << e.what() << "\n\n" << platform::Usage();
        return 2;
    }
    switch (options.command) {
        case platform::Options::Command::Help:
            std::cout << platform::Usage();
            return 0;
        case platform::Options::Command::Reminders:
            // Set before the command runs, so the chosen folder is already in force when it
            // starts.
            if (options.dataDir) platform::DataDirectory::Set(*options.dataDir);
            return platform::RunRemindersCommand(options.deliver, std::cout);
        case platform::Options::Command::Play:
            return platform::RunGame(options);
    }
    // Reached only if command holds none of the three values above.
    return 0;
}
