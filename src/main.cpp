// Cartguard's entry point: the game hands its content to the engine, then the engine runs.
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
    return platform::RunMain(argc, argv);
}
