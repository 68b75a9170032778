#pragma once
// The WAV form of a SoundBuffer: RIFF, PCM (format 1), 16-bit, stereo, 44.1 kHz, little-endian,
// a 44-byte header and the samples; what every audio tool reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/SoundBuffer.h"

namespace platform {

inline constexpr std::size_t WAV_HEADER_BYTES = 44;
// The most sample bytes one file can describe: its chunk sizes are 32-bit (the RIFF size counts
// 36 header bytes too), in whole stereo frames. About 6 h 45 min 47 s of sound.
inline constexpr std::uint64_t WAV_MAX_DATA_BYTES = (0xFFFFFFFFull - 36) / 4 * 4;

// The header of a file holding `dataBytes` bytes of samples.
std::string WavHeader(std::uint32_t dataBytes);
// Samples as the file holds them: little-endian 16-bit, whatever the machine.
void AppendWavSamples(std::string& out, const std::int16_t* samples, std::size_t count);
std::string EncodeWav(const SoundBuffer& sound);
// Reads back exactly what EncodeWav writes (and any 16-bit stereo 44.1 kHz PCM file with its
// "fmt " and "data" chunks in either order); anything else reads as nothing.
std::optional<SoundBuffer> DecodeWav(std::string_view bytes);

}  // namespace platform
