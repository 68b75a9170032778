#pragma once
// The software mixer: every sound the player hears, and every sample a headless run writes to its
// audio file, comes out of Mix. It is plain, single-threaded and deterministic: the same calls
// between the same Mix calls give the same samples. (Audio.h puts a lock around it when a device
// pulls samples from its own thread.) Time inside the mixer is its count of mixed frames.
//
// Two groups, each with its own on/off and volume:
//   - music: one looping track at a time. Switching tracks cross-fades; the old track fades out
//     while the new one fades in. Turning the group off fades it to silence in 30 ms (the track
//     keeps its place and is heard again when the group comes back on). A separate focus fade
//     takes the music out while the window is in the background and brings it back after.
//   - effects: one-shot voices. Per effect, at most `maxVoices` sound at once (a new one takes
//     the place of the oldest, which fades out in 2 ms), and a new start within `minInterval`
//     seconds of the last accepted one is dropped: a volley of twenty shots in one frame is one
//     shot, not twenty stacked into noise. At most MAX_VOICES effect voices sound in all; past
//     that, new ones are dropped. Turning the group off refuses new effects and fades the
//     sounding ones out in 10 ms.
// Before the first Mix, switching a group on or off takes effect at once, without a fade.
// The sum goes through a soft knee above 0.8 of full scale, then is clamped to int16.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundBuffer.h"

namespace platform {

struct EffectOptions {
    int maxVoices = 3;
    double minInterval = 0.03;  // seconds
    float gain = 1.f;
};

class Mixer {
public:
    static constexpr int MAX_VOICES = 24;

    // Registers (or replaces) a sound under `name`, usable both as an effect and as a music track.
    void AddSound(const std::string& name, SoundBuffer buffer, EffectOptions options = {});
    bool HasSound(const std::string& name) const;

    // Starts a voice of the named effect; false when refused (unknown, group off, too soon after
    // the last one, too many voices in all). Only accepted starts count as played.
    bool PlayEffect(const std::string& name, float gain = 1.f);
    // Cross-fades to the named track over fadeSeconds (0: at once). The track already playing, or
    // an unknown name, changes nothing ("" stops the music, fading it out).
    void PlayMusic(const std::string& name, double fadeSeconds);
    void StopMusic(double fadeSeconds);

    void SetMusicEnabled(bool enabled);
    void SetEffectsEnabled(bool enabled);
    bool musicEnabled() const { return _musicEnabled; }
    bool effectsEnabled() const { return _effectsEnabled; }
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    // Fades the music out (audible false) or back in over `seconds`.
    void SetFocusAudible(bool audible, double seconds);

    // Writes `frames` stereo frames into `out` (2 * frames samples) and advances time by them.
    void Mix(std::int16_t* out, std::size_t frames);

    std::int64_t mixedFrames() const { return _clock; }
    const std::string& currentMusic() const { return _currentMusic; }
    // Voices of this effect that are sounding and not being replaced.
    int VoiceCount(const std::string& name) const;
    int VoiceCount() const;
    const std::map<std::string, std::int64_t>& played() const { return _played; }
    const std::map<std::string, std::int64_t>& dropped() const { return _dropped; }

private:
    struct Sound {
        std::shared_ptr<const SoundBuffer> buffer;
        EffectOptions options;
    };
    // A gain that moves towards its target by a fixed step per frame.
    struct Ramp {
        float value = 0.f, target = 0.f, step = 1.f;
        void To(float goal, double seconds);
        float Next();
    };
    struct Voice {
        std::string name;
        std::shared_ptr<const SoundBuffer> buffer;
        std::size_t position = 0;
        float gain = 1.f;
        Ramp fade;            // 1 while it plays; towards 0 when replaced
        bool replaced = false;
        std::int64_t startedAt = 0;
    };
    struct Track {
        std::string name;
        std::shared_ptr<const SoundBuffer> buffer;
        std::size_t position = 0;
        Ramp fade;
        bool leaving = false;
    };

    void Refused(const std::string& name);

    std::map<std::string, Sound> _sounds;
    std::vector<Voice> _voices;
    std::vector<Track> _tracks;  // the current track last; leaving tracks before it
    std::string _currentMusic;
    std::map<std::string, std::int64_t> _lastStart, _played, _dropped;
    bool _musicEnabled = true, _effectsEnabled = true;
    float _musicVolume = 1.f, _effectsVolume = 1.f;
    Ramp _musicGroup{1.f, 1.f, 1.f}, _effectsGroup{1.f, 1.f, 1.f}, _focus{1.f, 1.f, 1.f};
    std::int64_t _clock = 0;
};

}  // namespace platform
