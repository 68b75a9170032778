#pragma once
// Every effect and music track of the game. The names (GameSounds::Name) are what the audio dump
// counts and what the bank registers.
#include <cstdint>

enum class SoundId : std::int32_t {
    ARCHER_SHOT,
    SOLDIER_SHOT,
    MAGE_SHOT,
    ASSASSIN_SHOT,
    VIKING_SHOT,
    MONSTER_HIT,
    MONSTER_DEATH,
    HERO_HIT,
    HERO_DEATH,
    LEVEL_UP,
    ABILITY_PLACED,
    LINK_FORMED,
    BUTTON_TAP,
    WIN,
    LOSE,
    OPPONENT_FOUND,
};

inline constexpr int SOUND_ID_COUNT = int(SoundId::OPPONENT_FOUND) + 1;

enum class MusicId : std::int32_t { NONE, MENU, MATCH };
