// Cartguard's entry point: the game hands its content to the engine, then the engine runs.
#include <string>
#include <vector>

#include "balance/BalanceCommand.h"
#include "battle/FocusPause.h"
#include "content/Content.h"
#include "dev/Crowd.h"
#include "dev/DeveloperStart.h"
#include "dev/Loadout.h"
#include "platform/app/Main.h"
#include "sound/GameSounds.h"

int main(int argc, char** argv) {
    content::RegisterContent();
    Loadout::RegisterOption();
    Crowd::RegisterOption();
    DeveloperStart::RegisterOptions();
    GameSounds::Register();
    FocusPause::Install();
    // The balance tools run matches as workers of this same binary; the engine never sees them.
    if (argc > 1 && std::string(argv[1]) == BalanceCommand::NAME)
        return BalanceCommand::Main(std::vector<std::string>(argv + 2, argv + argc));
    return platform::RunMain(argc, argv);
}
