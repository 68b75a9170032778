#include "sound/SoundBank.h"

#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Background.h"
#include "sound/EffectDesigns.h"
#include "sound/GameSounds.h"
#include "sound/MusicLoops.h"

void SoundBank::RenderAndRegister() {
    // The two loops are most of the work and share nothing: they render on their own threads
    // (where there are threads) while the effects render here. Each render is pure, so the
    // result is the same either way.
    auto menu = platform::RunInBackground(music::MenuLoop);
    auto match = platform::RunInBackground(music::MatchLoop);
    for (int i = 0; i < SOUND_ID_COUNT; ++i) {
        const auto id = SoundId(i);
        platform::Audio::RegisterSound(std::string(GameSounds::Name(id)), sound_design::RenderEffect(id),
                                       sound_design::EffectOptionsFor(id));
    }
    platform::Audio::RegisterSound(std::string(GameSounds::Name(MusicId::MENU)), menu.get());
    platform::Audio::RegisterSound(std::string(GameSounds::Name(MusicId::MATCH)), match.get());
}
