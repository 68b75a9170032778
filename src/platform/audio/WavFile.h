#pragma once
// The WAV form of a SoundBuffer: RIFF, PCM (format 1), 16-bit, stereo, 44.1 kHz, little-endian,
// a 44-byte header and the samples; what every audio tool reads.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/SoundBuffer.h"

namespace platform {

std::string EncodeWav(const SoundBuffer& sound);
// Reads back exactly what EncodeWav writes (and any 16-bit stereo 44.1 kHz PCM file with its
// "fmt " and "data" chunks in either order); anything else reads as nothing.
std::optional<SoundBuffer> DecodeWav(std::string_view bytes);

}  // namespace platform
