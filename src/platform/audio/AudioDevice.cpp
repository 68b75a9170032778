/*
 * Connects a fill function to SDL_mixer's music hook. Opening starts the audio subsystem, then the
 * device, then the hook; closing undoes this, and a failed step releases what was started before
 * it.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/SoundBuffer.h"

namespace platform {
namespace {

AudioFill& Fill() {
    static AudioFill fill;
    return fill;
}
bool open = false;

void HookedMusic(void*, Uint8* stream, int bytes) {
    // A stereo 16-bit frame takes 4 bytes, so 4096 bytes are 1024 frames.
    const std::size_t frames = std::size_t(bytes) / (sizeof(std::int16_t) * AudioFormat::CHANNELS);
    if (Fill()) Fill()(reinterpret_cast<std::int16_t*>(stream), frames);
    else SDL_memset(stream, 0, std::size_t(bytes));
}

}  // namespace

bool OpenAudioDevice(AudioFill fill, std::string& error) {
    if (open) CloseAudioDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the audio system does not start (") + SDL_GetError() + ")";
        return false;
    }
    if (Mix_OpenAudioDevice(AudioFormat::SAMPLE_RATE, AUDIO_S16SYS, AudioFormat::CHANNELS, 1024, nullptr, 0) != 0) {
        error = std::string("no sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Stored before the hook is set, since the audio thread may call it at once.
    Fill() = std::move(fill);
    Mix_HookMusic(HookedMusic, nullptr);
    open = true;
    return true;
}

void CloseAudioDevice() {
    if (!open) return;
    // Unhooked first, so Fill is not cleared while in use.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Fill() = nullptr;
    open = false;
}

}  // namespace platform
