#pragma once
// The game's sound, over the engine's Audio (platform/audio/Audio.h).
//
// Register (once, from main, before the engine runs) gives the engine the sound bank to render
// when sound will be heard or written, subscribes the button tap to every button click, and adds
// a per-frame hook, Tick, that:
//   - applies the settings store's music and effects switches (SettingsDatabase) on its first
//     frame and on the frame after a switch is written, so a switch turned in the settings popup
//     acts at once, and a game started with music off is silent from its first frame;
//   - plays the music that belongs to the game state (MusicFor): the menu loop on the main menu,
//     the match loop in a match, and none on the result screens, where the win or lose jingle
//     (an effect, played by the result menu) sounds over the fading match music.
// Play and PlayShot may be called from anywhere in the game; they are ignored in tests and in
// headless runs without --audio-file.
#include <optional>
#include <string_view>

#include "data/HeroType.h"
#include "match/GameState.h"
#include "sound/SoundId.h"

class GameSounds {
public:
    GameSounds() = delete;

    static constexpr double MUSIC_CROSSFADE_SECONDS = 1.0;
    static constexpr double MUSIC_FADE_OUT_SECONDS = 0.6;

    static void Register();
    static void Play(SoundId id);
    // The volley sound of a hero type.
    static void PlayShot(HeroType heroType);
    static void PlayMusic(MusicId id);

    static void Tick();
    // The music for a state; nothing for the states that keep whatever plays.
    static std::optional<MusicId> MusicFor(GameState state);
    static SoundId ShotOf(HeroType heroType);

    static std::string_view Name(SoundId id);
    static std::string_view Name(MusicId id);
};
