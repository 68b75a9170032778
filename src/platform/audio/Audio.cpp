/*
 * Keeps one process-wide mixer and sends its sound to an audio device, into a WAV file, into
 * memory, or nowhere. Start picks the output and runs the loader, which fills the mixer through
 * RegisterSound. After that the device pulls samples through a callback on its own thread, while
 * for File output Update pulls as many samples as the elapsed frame time calls for. Play, volume
 * and focus calls only change the mixer, under the one lock that the callback also takes. A
 * recording into a file ends with FinishRecording, which must come before the next Start or
 * Shutdown.
 */
#include "platform/audio/Audio.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace platform {
namespace {

struct State {
    // Guards the mixer against the device's thread; listeners and the loader run outside it.
    std::mutex lock;
    Mixer mixer;
    AudioOutput output = AudioOutput::None;
    std::function<void()> loader;
    std::vector<std::function<void()>> frameListeners;
    SoundBuffer recording;  // File output without a file
    // File output into a file: the open recording, gone once finished or failed.
    std::unique_ptr<WavWriter> file;
    // Stays set after the writer is gone, so Update can tell a finished or failed file recording
    // from one kept in memory.
    std::string filePath;
    bool recordingFailed = false;
    // Read when Start makes the writer, so a change does not touch a recording already open.
    std::uint64_t recordingLimit = WAV_MAX_DATA_BYTES;
    std::vector<std::int16_t> frameSamples;  // one frame's mix on its way to the file
    std::int64_t recordedFrames = 0;  // mixed since Start, in memory or into the file
    double seconds = 0;  // frame time summed since Start, in double so 1/60 steps do not drift
    bool focused = true, paused = false, focusListening = false;
    // Distinct names registered, for the loader's log line.
    int soundCount = 0;
};

State& S() {
    static State s;
    return s;
}

// Sound is audible only while the game is focused and not paused, so regaining focus during a
// pause stays silent. Takes the lock itself: std::mutex is not recursive, so never call this with
// it held.
void ApplyFocus() {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.mixer.SetFocusAudible(s.focused && !s.paused, Audio::FOCUS_FADE_SECONDS);
}

const char* OutputName(AudioOutput output) {
    switch (output) {
        case AudioOutput::None: return "none";
        case AudioOutput::Device: return "device";
        case AudioOutput::File: return "file";
    }
    return "none";
}

// The mixer under its lock (the device's thread mixes from it too).
template <class F>
auto WithMixer(F&& use) {
    State& s = S();
    std::lock_guard guard(s.lock);
    // The plain auto return type gives a value, not a reference, so a result such as the music's
    // name is copied while the lock is still held.
    return use(s.mixer);
}

}  // namespace

void Audio::SetSoundLoader(std::function<void()> loader) { S().loader = std::move(loader); }

void Audio::AddFrameListener(std::function<void()> listener) { S().frameListeners.push_back(std::move(listener)); }

AudioOutput Audio::Start(AudioOutput output, const std::string& recordingFile) {
    State& s = S();
    // Stops a running device before the recording state below is cleared. It also leaves the
    // output at None, so play calls made by the loader are ignored.
    Shutdown();
    s.seconds = 0;
    s.recording = {};
    s.recordedFrames = 0;
    s.recordingFailed = false;
    s.filePath.clear();
    // The file is made before the sounds are rendered: a target that cannot take it fails at once.
    if (output == AudioOutput::File && !recordingFile.empty()) {
        auto file = std::make_unique<WavWriter>(s.recordingLimit);
        std::string error;
        if (!file->Open(recordingFile, error)) {
            Debug::LogError("Cannot write the audio file '" + recordingFile + "': " + error);
            return s.output = AudioOutput::None;
        }
        s.file = std::move(file);
        s.filePath = recordingFile;
    }
    // Registered once, however often Start runs; the lambdas reach the state through S(), so they
    // serve later outputs too.
    if (!s.focusListening) {
        s.focusListening = true;
        Application::AddFocusListener([](bool hasFocus) {
            S().focused = hasFocus;
            ApplyFocus();
        });
        Application::AddPauseListener([](bool paused) {
            S().paused = paused;
            ApplyFocus();
        });
    }
    if (output == AudioOutput::None) return s.output = AudioOutput::None;
    if (s.loader) {
        const auto begin = std::chrono::steady_clock::now();
        // Runs without the lock because RegisterSound takes it for each sound; holding it here
        // would deadlock.
        s.loader();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        Debug::Log(fmt::format("Audio: {} sounds rendered in {:.0f} ms", s.soundCount, ms));
    }
    if (output == AudioOutput::Device) {
        std::string error;
        const bool opened = OpenAudioDevice(
            [](std::int16_t* out, std::size_t frames) {
                std::lock_guard guard(S().lock);
                S().mixer.Mix(out, frames);
            },
            error);
        if (!opened) {
            Debug::LogWarning("Audio: " + error + "; the game runs silent");
            return s.output = AudioOutput::None;
        }
    }
    return s.output = output;
}

void Audio::Shutdown() {
    State& s = S();
    // Closed without holding the lock: the callback needs it, so a close that waits for a running
    // callback would hang.
    if (s.output == AudioOutput::Device) CloseAudioDevice();
    s.output = AudioOutput::None;
    s.file.reset();
    s.frameSamples = {};
}

AudioOutput Audio::output() { return S().output; }

void Audio::RegisterSound(const std::string& name, SoundBuffer sound, EffectOptions options) {
    State& s = S();
    std::lock_guard guard(s.lock);
    // Asked before AddSound, so a name registered again by a second Start is not counted twice.
    if (!s.mixer.HasSound(name)) ++s.soundCount;
    s.mixer.AddSound(name, std::move(sound), options);
}

void Audio::PlayEffect(const std::string& name, float gain) {
    State& s = S();
    if (s.output == AudioOutput::None) return;
    std::lock_guard guard(s.lock);
    s.mixer.PlayEffect(name, gain);
}

void Audio::PlayMusic(const std::string& name, double fadeSeconds) {
    State& s = S();
    // With no output the request is dropped, not remembered, so currentMusic does not change.
    // StopMusic and the setters have no such check and always reach the mixer.
    if (s.output == AudioOutput::None) return;
    std::lock_guard guard(s.lock);
    s.mixer.PlayMusic(name, fadeSeconds);
}

void Audio::StopMusic(double fadeSeconds) {
    WithMixer([&](Mixer& mixer) { return mixer.StopMusic(fadeSeconds); });
}

std::string Audio::currentMusic() {
    return WithMixer([&](Mixer& mixer) { return mixer.currentMusic(); });
}

void Audio::SetMusicEnabled(bool enabled) {
    WithMixer([&](Mixer& mixer) { return mixer.SetMusicEnabled(enabled); });
}

void Audio::SetEffectsEnabled(bool enabled) {
    WithMixer([&](Mixer& mixer) { return mixer.SetEffectsEnabled(enabled); });
}

bool Audio::musicEnabled() {
    return WithMixer([&](Mixer& mixer) { return mixer.musicEnabled(); });
}

bool Audio::effectsEnabled() {
    return WithMixer([&](Mixer& mixer) { return mixer.effectsEnabled(); });
}

void Audio::SetMusicVolume(float volume) {
    WithMixer([&](Mixer& mixer) { return mixer.SetMusicVolume(volume); });
}

void Audio::SetEffectsVolume(float volume) {
    WithMixer([&](Mixer& mixer) { return mixer.SetEffectsVolume(volume); });
}

void Audio::Update(double seconds) {
    State& s = S();
    // A copy: a listener may add another.
    const auto listeners = s.frameListeners;
    // Listeners run before the mix, and for every output, so an effect they start is heard in this
    // frame's samples.
    for (const auto& listener : listeners) listener();
    if (s.output != AudioOutput::File || !(seconds > 0)) return;
    s.seconds += seconds;
    // Rounds the total time, not each step, so rounding errors do not add up. At a rate of 48000,
    // for example, steps of 1/144 s give targets 333, 667 and 1000, hence 333, 334 and 333 frames.
    const auto target = std::int64_t(std::llround(s.seconds * AudioFormat::SAMPLE_RATE));
    const std::int64_t have = s.recordedFrames;
    if (target <= have) return;
    const std::size_t frames = std::size_t(target - have);
    s.recordedFrames = target;
    if (s.filePath.empty()) {
        s.recording.samples.resize(s.recording.samples.size() + frames * AudioFormat::CHANNELS);
        std::lock_guard guard(s.lock);
        // The new frames start where the old samples end: both counts begin at zero in Start and
        // grow together.
        s.mixer.Mix(s.recording.samples.data() + have * AudioFormat::CHANNELS, frames);
        return;
    }
    if (!s.file) return;  // the recording failed: nothing more is kept
    s.frameSamples.resize(frames * AudioFormat::CHANNELS);
    {
        std::lock_guard guard(s.lock);
        s.mixer.Mix(s.frameSamples.data(), frames);
    }
    std::string error;
    // Written after the lock is released, so slow disk work does not hold up other users of the
    // mixer.
    if (s.file->Append(s.frameSamples.data(), s.frameSamples.size(), error)) return;
    Debug::LogError("Cannot write the audio file '" + s.filePath + "': " + error);
    // Without a writer, later updates return early, so the error is logged once and the mixer is
    // no longer advanced.
    s.file.reset();
    s.recordingFailed = true;
}

const SoundBuffer& Audio::recording() { return S().recording; }

bool Audio::WriteRecording(const std::string& path) {
    const SoundBuffer& sound = S().recording;
    WavWriter file;
    std::string error;
    // The chain stops at the first step that fails, so the error logged is that step's.
    if (file.Open(path, error) && file.Append(sound.samples.data(), sound.samples.size(), error) && file.Finish(error))
        return true;
    Debug::LogError("Cannot write the audio file '" + path + "': " + error);
    return false;
}

bool Audio::recordingFailed() { return S().recordingFailed; }

bool Audio::FinishRecording() {
    State& s = S();
    // A second call after a finished recording also trips this, as the writer is gone and nothing
    // failed.
    assert((s.file || s.recordingFailed) && "FinishRecording without a recording into a file");
    if (!s.file) return false;  // the failure was logged when it happened
    std::string error;
    const bool written = s.file->Finish(error);
    s.file.reset();
    if (!written) Debug::LogError("Cannot write the audio file '" + s.filePath + "': " + error);
    return written;
}

void Audio::SetRecordingLimitForTests(std::uint64_t maxDataBytes) { S().recordingLimit = maxDataBytes; }

nlohmann::json Audio::Describe() {
    State& s = S();
    std::lock_guard guard(s.lock);
    nlohmann::json out;
    out["output"] = OutputName(s.output);
    out["music"] = s.mixer.currentMusic();
    out["musicEnabled"] = s.mixer.musicEnabled();
    out["effectsEnabled"] = s.mixer.effectsEnabled();
    // Counts what the mixer has produced, so it covers device playback as well as recordings.
    out["seconds"] = double(s.mixer.mixedFrames()) / AudioFormat::SAMPLE_RATE;
    // Made an object first, so it reads as {} rather than being absent when nothing has played.
    out["played"] = nlohmann::json::object();
    for (const auto& [name, count] : s.mixer.played()) out["played"][name] = count;
    out["dropped"] = nlohmann::json::object();
    for (const auto& [name, count] : s.mixer.dropped()) out["dropped"][name] = count;
    return out;
}

void Audio::Reset() {
    // Comes before the lock is taken, and stops the device before its mixer is replaced.
    Shutdown();
    State& s = S();
    std::lock_guard guard(s.lock);
    // Drops every registered sound, so the count below returns to zero and a loader must be set
    // again before Start.
    s.mixer = Mixer();
    s.loader = nullptr;
    s.frameListeners.clear();
    s.recording = {};
    s.file.reset();
    s.filePath.clear();
    s.recordingFailed = false;
    s.recordingLimit = WAV_MAX_DATA_BYTES;
    s.frameSamples = {};
    s.recordedFrames = 0;
    s.seconds = 0;
    s.focused = true;
    s.paused = false;
    s.focusListening = false;
    s.soundCount = 0;
}

}  // namespace platform
