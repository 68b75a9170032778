#pragma once
// A sound held in memory, as the mixer plays it: 16-bit signed PCM, stereo interleaved (left,
// right), at the engine's one output rate. Every sound the game registers and every second the
// mixer writes out has this shape, so nothing is ever resampled or converted while playing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct AudioFormat {
    static constexpr int SAMPLE_RATE = 44100;  // frames per second
    static constexpr int CHANNELS = 2;
};

struct SoundBuffer {
    std::vector<std::int16_t> samples;  // 2 per frame: left, right

    std::size_t frames() const { return samples.size() / AudioFormat::CHANNELS; }
    double seconds() const { return double(frames()) / AudioFormat::SAMPLE_RATE; }
};

}  // namespace platform
