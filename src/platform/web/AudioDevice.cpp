// The web build's sound device: SDL's own audio (Web Audio underneath) with a callback that
// pulls the engine's mix, so the page plays what the desktop plays without SDL_mixer. The device
// is asked for the engine's format with no changes allowed: SDL converts for the browser's
// output rate, and the fill function always receives 44.1 kHz, 16-bit stereo.
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/SoundBuffer.h"

namespace platform {
namespace {

AudioFill& Fill() {
    static AudioFill fill;
    return fill;
}
SDL_AudioDeviceID device = 0;

void Pull(void*, Uint8* stream, int bytes) {
    const std::size_t frames = std::size_t(bytes) / (sizeof(std::int16_t) * AudioFormat::CHANNELS);
    if (Fill()) Fill()(reinterpret_cast<std::int16_t*>(stream), frames);
    else SDL_memset(stream, 0, std::size_t(bytes));
}

}  // namespace

bool OpenAudioDevice(AudioFill fill, std::string& error) {
    if (device) CloseAudioDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the audio system does not start (") + SDL_GetError() + ")";
        return false;
    }
    Fill() = std::move(fill);
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioFormat::CHANNELS;
    wanted.samples = 1024;
    wanted.callback = Pull;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        Fill() = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseAudioDevice() {
    if (!device) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Fill() = nullptr;
}

}  // namespace platform
