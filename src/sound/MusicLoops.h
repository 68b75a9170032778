#pragma once
// The game's two music loops, composed in code and rendered when the sound starts.
//   Menu: F major, 92 beats a minute, 8 bars (about 20.9 s): a plucked melody with a bell an
//         octave up, soft pads, a round bass, a soft kick, a rim on 2 and 4 and a shaker.
//   Match: A minor, 128 beats a minute, 12 bars (22.5 s): four-on-the-floor kick, claps on 2 and
//         4, sixteenth hats, a driving eighth-note bass, a square arpeggio, and a lead from bar 5.
// Both are seamless loops (LoopMix.h) and peak at MUSIC_PEAK, leaving room for the effects.
#include "platform/audio/SoundBuffer.h"

namespace music {

inline constexpr float MUSIC_PEAK = 0.5f;

platform::SoundBuffer MenuLoop();
platform::SoundBuffer MatchLoop();

}  // namespace music
