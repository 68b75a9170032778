#pragma once
// The game's sound: one music channel and one effects group over the engine mixer (Mixer.h), with
// three ways out:
//   - None: tests and headless runs. No device is opened and nothing is mixed; calls to play are
//     ignored, the on/off switches and the frame listeners still work (the dump shows them).
//   - Device: a window. SDL_mixer opens the sound device and pulls the mix from its own thread.
//     Without a usable device the run carries on as None, with a warning in the log.
//   - File: a headless run with --audio-file. Each frame mixes exactly that frame's samples (the
//     running total of frame time at 44.1 kHz, rounded), so the file is as long as the run and the
//     same seed and script give the same bytes. Started with a file, the samples go straight into
//     it as they are mixed (WavWriter: memory stays flat however long the run) and
//     FinishRecording puts it in place at the end; started without one (tests), they are kept in
//     recording() and WriteRecording writes them.
// Sounds are only rendered and registered when they will be heard or written: Start calls the
// sound loader (the game's bank) for Device and File, never for None.
//
// Contracts:
//   - Update(seconds) is called once after every frame with that frame's real (unscaled) length:
//     the frame listeners run first (the game applies its settings and picks its music there), then
//     File mixes the frame. Effects asked for during a frame start at that frame's first sample.
//   - Losing focus or being minimised fades the music out in 0.5 s; getting both back fades it in
//     over 0.5 s. Effects are not touched (the game is paused in the background anyway).
//   - Every public call may be made from the main thread at any time, before Start and after
//     Shutdown too.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBuffer.h"

namespace platform {

enum class AudioOutput { None, Device, File };

class Audio {
public:
    static constexpr double FOCUS_FADE_SECONDS = 0.5;

    // The game's sound bank: renders and registers its sounds (RegisterSound). Set before Start.
    static void SetSoundLoader(std::function<void()> loader);
    // Called by every Update, before any mixing.
    static void AddFrameListener(std::function<void()> listener);

    // Returns the output actually in use (Device falls back to None). File with a `recordingFile`
    // records into that file; one that cannot be made (a folder, a FIFO, a device, a missing
    // folder) is logged as "Cannot write the audio file '...': why" and the output is None.
    static AudioOutput Start(AudioOutput output, const std::string& recordingFile = {});
    // Shutting down before FinishRecording drops the recording: its file is not written.
    static void Shutdown();
    static AudioOutput output();

    static void RegisterSound(const std::string& name, SoundBuffer sound, EffectOptions options = {});
    static void PlayEffect(const std::string& name, float gain = 1.f);
    static void PlayMusic(const std::string& name, double fadeSeconds = 1.0);
    static void StopMusic(double fadeSeconds = 1.0);
    static std::string currentMusic();

    static void SetMusicEnabled(bool enabled);
    static void SetEffectsEnabled(bool enabled);
    static bool musicEnabled();
    static bool effectsEnabled();
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);

    static void Update(double seconds);

    // File output without a file: what has been mixed so far, and writing it (atomically) as WAV.
    // False, with an error logged naming the file, when it cannot be written.
    static const SoundBuffer& recording();
    static bool WriteRecording(const std::string& path);

    // File output into a file. True once the recording's file has failed: a write failed (a full
    // disk) or the sound would pass what a WAV file can hold. The error is logged when it happens,
    // the file is dropped (the target untouched) and nothing more is recorded; the run should end.
    static bool recordingFailed();
    // Completes the file and renames it into place. False (logged) when it cannot be written or
    // the recording failed before.
    static bool FinishRecording();
    // Tests: the longest recording a file may take, in bytes of samples (default: a WAV's most).
    static void SetRecordingLimitForTests(std::uint64_t maxDataBytes);

    // {"output", "music", "musicEnabled", "effectsEnabled", "seconds" (mixed so far),
    //  "played": {name: count}, "dropped": {name: count}}
    static nlohmann::json Describe();

    // Back to the state of a fresh process: no output, no sounds, no listeners, both groups on.
    static void Reset();
};

}  // namespace platform
