#pragma once
// The engine's side of the program's entry point: parses the command line and runs the command
// it names (the game, --help, reminders). The game's main() registers its content, then calls
// this. Returns the process exit code: 0 done, 1 a run-time failure, 2 a bad argument.
namespace platform {

int RunMain(int argc, char** argv);

}  // namespace platform
