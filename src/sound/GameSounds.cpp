/*
 * Turns game events and game states into names and hands them to the engine's Audio, which knows
 * sounds only by name. SoundBank registers its buffers under the same Name strings that Play and
 * PlayMusic ask for, so the two sides meet in the Name functions. Register wires up the callbacks.
 * From then on Tick compares the music the state wants with the music being played and acts only
 * on a difference. The settings callback and Tick share one flag, settingsDirty, so a written
 * switch reaches the mixer at the next Tick.
 */
#include "sound/GameSounds.h"

#include <string>

#include "data/SettingsDatabase.h"
#include "match/DataState.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "sound/SoundBank.h"

namespace {

// The music and sound switches are read again only after one was written (and at the start).
bool settingsDirty = true;

}  // namespace

void GameSounds::Register() {
    // Raised again here so that the first Tick after any Register sends both switches, even if an
    // earlier Tick had lowered the flag.
    settingsDirty = true;
    // This is an assignment, not an added listener: assigning onChanged elsewhere would replace
    // it, and later switch changes would no longer reach the mixer. The callback only marks the
    // change, so several writes within a frame cost one read.
    SettingsDatabase::onChanged = [] { settingsDirty = true; };
    platform::Audio::SetSoundLoader(SoundBank::RenderAndRegister);
    platform::Audio::AddFrameListener(Tick);
    platform::Button::onAnyClick.AddListener([](platform::Button&) { Play(SoundId::BUTTON_TAP); });
}

void GameSounds::Play(SoundId id) { platform::Audio::PlayEffect(std::string(Name(id))); }

void GameSounds::PlayShot(HeroType heroType) { Play(ShotOf(heroType)); }

// NONE has no sound registered under its name, so it becomes a fade-out instead of a request to
// play.
void GameSounds::PlayMusic(MusicId id) {
    if (id == MusicId::NONE) platform::Audio::StopMusic(MUSIC_FADE_OUT_SECONDS);
    else platform::Audio::PlayMusic(std::string(Name(id)), MUSIC_CROSSFADE_SECONDS);
}

void GameSounds::Tick() {
    if (settingsDirty) {
        // Lowered before the switches are read, so a write that came during the reads would raise
        // it again and be picked up by the next Tick.
        settingsDirty = false;
        platform::Audio::SetMusicEnabled(SettingsDatabase::IsMusicEnable());
        platform::Audio::SetEffectsEnabled(SettingsDatabase::IsSFXEnable());
    }
    // An empty optional leaves the mixer alone, while NONE asks for silence. The name of NONE is
    // the empty string, so StopMusic is called only while currentMusic() is not empty.
    const std::optional<MusicId> wanted = MusicFor(DataState::gameState);
    // Compared with what the mixer plays, so a restarted audio picks its music up again.
    if (wanted && platform::Audio::currentMusic() != Name(*wanted)) PlayMusic(*wanted);
}

std::optional<MusicId> GameSounds::MusicFor(GameState state) {
    switch (state) {
        case GameState::MAIN_MENU: return MusicId::MENU;
        case GameState::IN_GAME: return MusicId::MATCH;
        case GameState::WIN:
        case GameState::LOSE: return MusicId::NONE;
        // Nothing is asked for here, so the match loop runs on through the ending until WIN or
        // LOSE fades it out.
        case GameState::IS_ENDING:
        case GameState::NONE: return std::nullopt;
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler with
    // switch warnings on can point out a state that was added but not handled.
    return std::nullopt;
}

SoundId GameSounds::ShotOf(HeroType heroType) {
    switch (heroType) {
        case HeroType::ARCHER: return SoundId::ARCHER_SHOT;
        case HeroType::SOLDIER: return SoundId::SOLDIER_SHOT;
        case HeroType::MAGE: return SoundId::MAGE_SHOT;
        case HeroType::ASSASSIN: return SoundId::ASSASSIN_SHOT;
        case HeroType::VIKING: return SoundId::VIKING_SHOT;
    }
    return SoundId::ARCHER_SHOT;
}

// The strings are keys as well as labels. Two ids with the same string would share one
// registration name.
std::string_view GameSounds::Name(SoundId id) {
    switch (id) {
        case SoundId::ARCHER_SHOT: return "archer-shot";
        case SoundId::SOLDIER_SHOT: return "soldier-shot";
        case SoundId::MAGE_SHOT: return "mage-shot";
        case SoundId::ASSASSIN_SHOT: return "assassin-shot";
        case SoundId::VIKING_SHOT: return "viking-shot";
        case SoundId::MONSTER_HIT: return "monster-hit";
        case SoundId::MONSTER_DEATH: return "monster-death";
        case SoundId::HERO_HIT: return "hero-hit";
        case SoundId::HERO_DEATH: return "hero-death";
        case SoundId::LEVEL_UP: return "level-up";
        case SoundId::ABILITY_PLACED: return "ability-placed";
        case SoundId::LINK_FORMED: return "link-formed";
        case SoundId::BUTTON_TAP: return "button-tap";
        case SoundId::WIN: return "win";
        case SoundId::LOSE: return "lose";
        case SoundId::OPPONENT_FOUND: return "opponent-found";
    }
    // SoundBank walks the ids from 0 to SOUND_ID_COUNT - 1, so an id added to the enum without a
    // case here would be registered under the empty name.
    return "";
}

std::string_view GameSounds::Name(MusicId id) {
    switch (id) {
        case MusicId::NONE: return "";
        case MusicId::MENU: return "menu-music";
        case MusicId::MATCH: return "match-music";
    }
    return "";
}
