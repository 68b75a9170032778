#pragma once
// The arrangement of a music loop: rendered notes placed at times in a stereo bed of fixed length.
// Whatever rings past the end wraps round to the start, so the loop, played over and over, has
// no seam: the last bar's tails sound under the first bar, as they would in a longer piece.
#include <cstddef>

#include "platform/audio/SoundBuffer.h"
#include "platform/audio/Synth.h"

namespace platform::synth {

class LoopMix {
public:
    explicit LoopMix(double seconds);

    std::size_t frames() const { return _left.size(); }
    // pan -1 (left) .. 1 (right), constant power.
    void Place(const Signal& sound, double atSeconds, float gain = 1.f, float pan = 0.f);
    // A ping-pong echo over the whole loop (wrapping too): each repeat crosses sides and is
    // `feedback` times the one before; `wet` is the level of the echoes against the dry mix.
    void Echo(double delaySeconds, float feedback, float wet);
    // Adds another loop of the same length (a bus mixed on its own, such as an echoed lead).
    void Add(const LoopMix& other, float gain = 1.f);
    // Offset removed, scaled to `peak`, converted to int16.
    SoundBuffer Finish(float peak) const;

private:
    Signal _left, _right;
};

}  // namespace platform::synth
