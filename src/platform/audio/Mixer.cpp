/*
 * Sums looping tracks and one-shot voices frame by frame into interleaved int16. The play, stop
 * and switch calls add entries or give gain ramps a new target; Mix then advances the ramps, the
 * play positions and the clock, and removes what has finished. Voices and tracks share ownership
 * of their buffer, so replacing a registered sound does not disturb those already playing it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Seconds: at 44100 frames per second these are 1323, 441 and about 88 frames.
constexpr double kGroupFade = 0.03;
constexpr double kEffectsOffFade = 0.01;
constexpr double kStealFade = 0.002;

// Continuous at the knee and flattening above it: 0.8 stays 0.8, 1.0 becomes about 0.95, and
// larger sums approach 1.
float SoftKnee(float x) {
    const float a = std::abs(x);
    if (a <= 0.8f) return x;
    const float shaped = 0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f);
    return x < 0.f ? -shaped : shaped;
}

}  // namespace

void Mixer::Ramp::To(float goal, double seconds) {
    target = goal;
    const double frames = seconds * AudioFormat::SAMPLE_RATE;
    // The step comes from the distance left, so a fade turned round halfway still takes the full
    // time, in smaller steps.
    step = frames >= 1.0 ? float(std::abs(goal - value) / frames) : 1.f;
    if (step <= 0.f) step = 1.f;
    if (frames < 1.0) value = goal;
}

// Stopping exactly on the target matters: Mix removes faded entries by testing for a value of 0.
float Mixer::Ramp::Next() {
    if (value < target) value = std::min(target, value + step);
    else if (value > target) value = std::max(target, value - step);
    return value;
}

void Mixer::AddSound(const std::string& name, SoundBuffer buffer, EffectOptions options) {
    options.maxVoices = std::max(1, options.maxVoices);
    options.minInterval = std::max(0.0, options.minInterval);
    _sounds[name] = Sound{std::make_shared<const SoundBuffer>(std::move(buffer)), options};
}

bool Mixer::HasSound(const std::string& name) const { return _sounds.count(name) > 0; }

void Mixer::Refused(const std::string& name) { ++_dropped[name]; }

bool Mixer::PlayEffect(const std::string& name, float gain) {
    auto it = _sounds.find(name);
    // These refusals are not counted as dropped. An empty buffer must not get in, because Mix
    // reads a frame before it tests for the end.
    if (it == _sounds.end() || !_effectsEnabled || it->second.buffer->frames() == 0) return false;
    const EffectOptions& options = it->second.options;
    auto last = _lastStart.find(name);
    const auto interval = std::int64_t(std::llround(options.minInterval * AudioFormat::SAMPLE_RATE));
    // The clock moves only in Mix, so two starts between Mix calls are 0 frames apart and the
    // second is dropped unless the interval is 0.
    if (last != _lastStart.end() && _clock - last->second < interval) {
        Refused(name);
        return false;
    }
    // The oldest voice of this effect gives way when the effect is at its limit.
    if (VoiceCount(name) >= options.maxVoices) {
        // Voices are appended and erased in order, so the first match is the oldest.
        for (Voice& v : _voices)
            if (v.name == name && !v.replaced) {
                // The flag takes the voice out of VoiceCount at once, though it sounds until its
                // fade ends. The total therefore does not grow, and MAX_VOICES needs no test on
                // this path.
                v.replaced = true;
                v.fade.To(0.f, kStealFade);
                break;
            }
    } else if (VoiceCount() >= MAX_VOICES) {
        Refused(name);
        return false;
    }
    Voice voice;
    voice.name = name;
    voice.buffer = it->second.buffer;
    voice.gain = gain * options.gain;
    voice.fade = Ramp{1.f, 1.f, 1.f};
    voice.startedAt = _clock;
    _voices.push_back(std::move(voice));
    _lastStart[name] = _clock;
    ++_played[name];
    return true;
}

void Mixer::PlayMusic(const std::string& name, double fadeSeconds) {
    if (name.empty()) {
        StopMusic(fadeSeconds);
        return;
    }
    if (name == _currentMusic) return;
    auto it = _sounds.find(name);
    // Tested before StopMusic, so a name that cannot play leaves the current track running.
    if (it == _sounds.end() || it->second.buffer->frames() == 0) return;
    // Must come before the new track is added, as it marks every track present as leaving and
    // clears the current name.
    StopMusic(fadeSeconds);
    Track track;
    track.name = name;
    track.buffer = it->second.buffer;
    track.fade = Ramp{0.f, 0.f, 1.f};
    track.fade.To(1.f, fadeSeconds);
    _tracks.push_back(std::move(track));
    _currentMusic = name;
}

void Mixer::StopMusic(double fadeSeconds) {
    for (Track& t : _tracks)
        if (!t.leaving) {
            t.leaving = true;
            t.fade.To(0.f, fadeSeconds);
        }
    _currentMusic.clear();
}

void Mixer::SetMusicEnabled(bool enabled) {
    if (enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    // Before the first sample a switch holds at once: a game started with music off is silent.
    _musicGroup.To(enabled ? 1.f : 0.f, _clock == 0 ? 0.0 : kGroupFade);
}

void Mixer::SetEffectsEnabled(bool enabled) {
    if (enabled == _effectsEnabled) return;
    _effectsEnabled = enabled;
    // Only switching off fades; switching on jumps to full gain, so the next effect keeps its
    // attack.
    _effectsGroup.To(enabled ? 1.f : 0.f, enabled || _clock == 0 ? 0.0 : kEffectsOffFade);
}

void Mixer::SetMusicVolume(float volume) { _musicVolume = std::clamp(volume, 0.f, 1.f); }
void Mixer::SetEffectsVolume(float volume) { _effectsVolume = std::clamp(volume, 0.f, 1.f); }

void Mixer::SetFocusAudible(bool audible, double seconds) { _focus.To(audible ? 1.f : 0.f, seconds); }

int Mixer::VoiceCount(const std::string& name) const {
    return int(std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.name == name && !v.replaced; }));
}

int Mixer::VoiceCount() const {
    return int(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.replaced; }));
}

void Mixer::Mix(std::int16_t* out, std::size_t frames) {
    for (std::size_t f = 0; f < frames; ++f) {
        float l = 0.f, r = 0.f;
        // The group ramps step once per frame, outside the track loop; inside it, a cross-fade
        // with two tracks would run them at double speed.
        const float musicGain = _musicGroup.Next() * _focus.Next() * _musicVolume;
        for (Track& t : _tracks) {
            const float g = t.fade.Next() * musicGain;
            const std::int16_t* s = t.buffer->samples.data() + 2 * t.position;
            l += float(s[0]) * g;
            r += float(s[1]) * g;
            // The position moves on even at zero gain, so a muted track runs on silently.
            if (++t.position == t.buffer->frames()) t.position = 0;
        }
        const float effectsGain = _effectsGroup.Next() * _effectsVolume;
        for (Voice& v : _voices) {
            const float g = v.fade.Next() * v.gain * effectsGain;
            const std::int16_t* s = v.buffer->samples.data() + 2 * v.position;
            l += float(s[0]) * g;
            r += float(s[1]) * g;
            ++v.position;
        }
        // The clamp keeps the result within -32767 to 32767, so the int16 conversion cannot
        // overflow.
        out[2 * f] = std::int16_t(std::lround(std::clamp(SoftKnee(l / 32767.f), -1.f, 1.f) * 32767.f));
        out[2 * f + 1] = std::int16_t(std::lround(std::clamp(SoftKnee(r / 32767.f), -1.f, 1.f) * 32767.f));
        ++_clock;
        // Finished voices and silent leaving tracks go at once, so counts stay exact per frame.
        std::erase_if(_voices, [](const Voice& v) {
            // Checked after each frame, so no voice is read past its last frame on the next pass.
            return v.position >= v.buffer->frames() || (v.replaced && v.fade.value <= 0.f);
        });
        std::erase_if(_tracks, [](const Track& t) { return t.leaving && t.fade.value <= 0.f; });
    }
    // Once the group is silent its voices go, so switching effects back on does not bring back
    // their remains.
    if (!_effectsEnabled && _effectsGroup.value <= 0.f) _voices.clear();
}

}  // namespace platform
