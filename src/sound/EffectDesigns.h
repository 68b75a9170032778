#pragma once
// The designs of the game's effects: each rendered by the synthesiser at start-up into a short
// stereo buffer with soft edges, no offset, peaking at its own level (shots and hits well below
// the jingles, so a busy battle stays under the music's head-room).
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBuffer.h"
#include "sound/SoundId.h"

namespace sound_design {

platform::SoundBuffer RenderEffect(SoundId id);
// How the mixer limits the effect: voices at once, shortest gap between starts, level.
platform::EffectOptions EffectOptionsFor(SoundId id);

}  // namespace sound_design
