#pragma once
// The sound device, opened and played by SDL_mixer. The engine's own mixer fills SDL_mixer's
// music stream (Mix_HookMusic), so a window plays exactly what a headless run writes to its file.
// The device is asked for 44.1 kHz, 16-bit stereo with no changes allowed: SDL converts for the
// hardware when it must, and the fill function always receives the engine's format.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

using AudioFill = std::function<void(std::int16_t* out, std::size_t frames)>;

// True when the device plays; otherwise false with the reason in `error` (no sound card, no sound
// server): the game then runs silent. `fill` is called on the audio thread.
bool OpenAudioDevice(AudioFill fill, std::string& error);
void CloseAudioDevice();

}  // namespace platform
