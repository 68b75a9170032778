#pragma once
// Which scene a level plays in, and the way back to the boot scene. Every match ends by reloading
// the boot scene ("Loading"), so every object of the level scene starts fresh for the next match.
#include <string>

class SceneFlow {
public:
    SceneFlow() = delete;

    static constexpr const char* LOADING_SCENE = "Loading";

    // Leaves the level scene for the boot scene; the next match reads its level data anew.
    static void GoToLoadingMenu();
    // Levels 1-3 play "Level1", 4-6 "Level2", ... 13-15 "Level5", and 16 starts over.
    static std::string SceneNameForLevel(int level);
    // The number in that name, 1 to 5 (also the landscape's theme of the level).
    static int SceneNumberForLevel(int level);
};
