/*
 * Converts between SoundBuffer samples and the bytes of a 16-bit PCM WAV held in memory. Encoding
 * writes the header, then appends the samples; decoding walks the chunks and accepts just the
 * engine's own rate, channel count and sample width. Numbers are handled byte by byte, low byte
 * first, so the host's byte order does not matter.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
std::uint32_t Get32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    // Without the uint8_t cast, a byte of 0x80 or more would be sign-extended where char is signed
    // and overwrite the higher bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
    return v;
}
std::uint16_t Get16(std::string_view s, std::size_t at) {
    return std::uint16_t(std::uint8_t(s[at]) | (std::uint8_t(s[at + 1]) << 8));
}

}  // namespace

std::string WavHeader(std::uint32_t dataBytes) {
    const std::uint32_t rate = AudioFormat::SAMPLE_RATE;
    const std::uint16_t channels = AudioFormat::CHANNELS, bits = 16;
    std::string s;
    s.reserve(WAV_HEADER_BYTES);
    s += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, channels);
    Put32(s, rate);
    Put32(s, rate * channels * bits / 8);
    Put16(s, channels * bits / 8);
    Put16(s, bits);
    s += "data";
    Put32(s, dataBytes);
    return s;
}

void AppendWavSamples(std::string& out, const std::int16_t* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Put16(out, std::uint16_t(samples[i]));
}

std::string EncodeWav(const SoundBuffer& sound) {
    std::string s = WavHeader(std::uint32_t(sound.samples.size() * 2));
    s.reserve(WAV_HEADER_BYTES + sound.samples.size() * 2);
    AppendWavSamples(s, sound.samples.data(), sound.samples.size());
    return s;
}

std::optional<SoundBuffer> DecodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    bool formatOk = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within bytes, so this subtraction cannot wrap.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            formatOk = Get16(bytes, body) == 1 && Get16(bytes, body + 2) == AudioFormat::CHANNELS &&
                       Get32(bytes, body + 4) == AudioFormat::SAMPLE_RATE && Get16(bytes, body + 14) == 16;
            if (!formatOk) return std::nullopt;
        } else if (id == "data") {
            // The format must come before the data, and a stereo frame takes 4 bytes, so a partial
            // frame is refused.
            if (!formatOk || size % 4 != 0) return std::nullopt;
            SoundBuffer sound;
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = std::int16_t(Get16(bytes, body + 2 * i));
            return sound;
        }
        // Chunks are padded to even length: a 5-byte body advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace platform
