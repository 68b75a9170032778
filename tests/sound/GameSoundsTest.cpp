// The game's side of the sound: the settings switches act on the next frame, the music follows
// the game state, each hero type has its volley sound, and every button click taps. The audio
// records to memory with stand-in sounds (constant levels), so a test never renders the bank.
#include <gtest/gtest.h>

#include "data/SettingsDatabase.h"
#include "match/DataState.h"
#include "platform/audio/Audio.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIAutomation.h"
#include "platform/ui/UIFixture.h"
#include "sound/GameSounds.h"

namespace {

using platform::Audio;
using platform::AudioOutput;

// The frame count is cut to a whole number before it is doubled for the two interleaved channels,
// so a buffer never ends in half a frame: 1.0 s gives 44100 frames and 88200 samples.
platform::SoundBuffer Constant(std::int16_t level, double seconds) {
    platform::SoundBuffer b;
    b.samples.assign(std::size_t(seconds * 44100) * 2, level);
    return b;
}

class GameSoundsTest : public ui_testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Audio::Reset();
        GameSounds::Register();
        Audio::SetSoundLoader([] {
            for (int i = 0; i < SOUND_ID_COUNT; ++i) Audio::RegisterSound(std::string(GameSounds::Name(SoundId(i))), Constant(100, 0.2));
            Audio::RegisterSound(std::string(GameSounds::Name(MusicId::MENU)), Constant(1000, 1.0));
            Audio::RegisterSound(std::string(GameSounds::Name(MusicId::MATCH)), Constant(2000, 1.0));
        });
        Audio::Start(AudioOutput::File);
        DataState::gameState = GameState::MAIN_MENU;
    }
    void TearDown() override {
        DataState::gameState = GameState::MAIN_MENU;
        // This event is static and outlives the test: a listener left on it could answer the next
        // test's clicks too, and the exact tap counts would no longer hold.
        platform::Button::onAnyClick.RemoveAllListeners();
        Audio::Reset();
        platform::Application::ClearListeners();
        UITest::TearDown();
    }
    // Moves only the audio on, by one 60 Hz frame; the UI moves with Frame().
    static void Tick() { Audio::Update(1.0 / 60.0); }
    // The count is cumulative, and a sound missing from the table counts as 0, so it can be read
    // before the first play.
    static std::int64_t Played(SoundId id) {
        const auto played = Audio::Describe()["played"];
        const std::string name(GameSounds::Name(id));
        return played.contains(name) ? played[name].get<std::int64_t>() : 0;
    }
};

TEST_F(GameSoundsTest, TheSettingsSwitchesActOnTheNextFrame) {
    struct Case {
        bool music, sfx;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SettingsDatabase::SetMusicState(c.music);
        SettingsDatabase::SetSFXState(c.sfx);
        Tick();
        EXPECT_EQ(Audio::musicEnabled(), c.music);
        EXPECT_EQ(Audio::effectsEnabled(), c.sfx);
        // Counts carry over from case to case, so only the difference is checked: the first two
        // cases take the count from 0 to 1 and 1 to 2, the last two leave it at 2.
        const auto before = Played(SoundId::MONSTER_HIT);
        GameSounds::Play(SoundId::MONSTER_HIT);
        EXPECT_EQ(Played(SoundId::MONSTER_HIT) - before, c.sfx ? 1 : 0);
        // Keeps 10/60 s, about 0.17 s, between one case's play and the next.
        for (int i = 0; i < 10; ++i) Tick();
    }
}

TEST_F(GameSoundsTest, TheMusicFollowsTheGameState) {
    SettingsDatabase::SetMusicState(true);
    Tick();
    EXPECT_EQ(Audio::currentMusic(), "menu-music");
    DataState::gameState = GameState::IN_GAME;
    Tick();
    EXPECT_EQ(Audio::currentMusic(), "match-music");
    for (GameState ending : {GameState::WIN, GameState::LOSE}) {
        // Back into the match first, so that LOSE has to stop the music itself and does not
        // inherit the silence WIN left.
        DataState::gameState = GameState::IN_GAME;
        Tick();
        DataState::gameState = ending;
        Tick();
        EXPECT_EQ(Audio::currentMusic(), "") << "the result screens are left to their jingle";
    }
    DataState::gameState = GameState::MAIN_MENU;
    Tick();
    EXPECT_EQ(Audio::currentMusic(), "menu-music");
    // With the music switched off the track is still chosen, and heard once it is back on.
    SettingsDatabase::SetMusicState(false);
    DataState::gameState = GameState::IN_GAME;
    // 70/60 s is about 1.17 s, which puts the last recorded frame well past the change of track.
    for (int i = 0; i < 70; ++i) Tick();
    EXPECT_EQ(Audio::currentMusic(), "match-music");
    // Held by reference because the recording grows: the check after the next ticks must see the
    // new samples through it.
    const auto& r = Audio::recording().samples;
    // Two from the end is the first channel of the last frame.
    EXPECT_EQ(r[r.size() - 2], 0);
    SettingsDatabase::SetMusicState(true);
    for (int i = 0; i < 5; ++i) Tick();
    // Exactly 2000 means the match track at its full level, with nothing of the menu's 1000 mixed
    // in.
    EXPECT_EQ(r[r.size() - 2], 2000);
}

TEST_F(GameSoundsTest, EachHeroTypeHasItsVolley) {
    // Listed by hand, so a new hero type is checked only once it has a row here.
    const std::pair<HeroType, SoundId> table[] = {{HeroType::ARCHER, SoundId::ARCHER_SHOT},
                                                  {HeroType::SOLDIER, SoundId::SOLDIER_SHOT},
                                                  {HeroType::MAGE, SoundId::MAGE_SHOT},
                                                  {HeroType::ASSASSIN, SoundId::ASSASSIN_SHOT},
                                                  {HeroType::VIKING, SoundId::VIKING_SHOT}};
    for (const auto& [hero, sound] : table) EXPECT_EQ(GameSounds::ShotOf(hero), sound);
}

TEST_F(GameSoundsTest, EveryButtonClickTaps) {
    SettingsDatabase::SetSFXState(true);
    // The effects switch is taken up on a tick, so one must pass before the click.
    Tick();
    auto& rt = Box("ok", Root(), {0, 0}, {200, 100});
    auto& button = rt.gameObject()->AddComponent<platform::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(platform::UIAutomation::Click(*button.gameObject()));
    Frame();
    Frame();
    Tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(SoundId::BUTTON_TAP), 1);
    button.interactable = false;
    // Time passes first, so that a missing second tap is down to the button and not to the taps
    // being close together.
    for (int i = 0; i < 10; ++i) Tick();
    // The result is left unchecked, unlike the first click's; the tap count, still 1 from before,
    // decides.
    platform::UIAutomation::Click(*button.gameObject());
    Frame();
    Frame();
    EXPECT_EQ(Played(SoundId::BUTTON_TAP), 1) << "a button that does not click does not tap";
}

}  // namespace
