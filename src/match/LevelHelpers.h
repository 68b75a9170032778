#pragma once
// The level table and the cached level data of the running match.
//
// GetDataLevel() builds the data of the current level once and hands out the same object until
// ResetInstance() (on every return to the boot scene), so every caller of one match sees the same
// waves even after the win screen has raised the stored level. Holders keep it alive on their own.
#include <memory>

#include "match/DataLevel.h"

class LevelHelpers {
public:
    LevelHelpers() = delete;

    // Loop levels 1 to 4 have a gentler first-pass design, played only when the current level
    // equals the loop level (levels 1 to 4 exactly); every later pass and loop levels 5 to 10
    // use the one regular design.
    static std::shared_ptr<const DataLevel> GetDataLevel();
    static void ResetInstance();

private:
    static std::shared_ptr<const DataLevel> _instance;
};
