/*
 * Gathers samples in a memory buffer and hands them to the file in large pieces. Append converts
 * and counts them, Flush empties the buffer into the file, and Finish writes the header again with
 * the counted size before committing. A failed write or an overlong recording goes through
 * Discard, which also clears the count and buffer, so Open must come before the next Append.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

namespace platform {
namespace {

// Written out in pieces of this size: few system calls, little memory.
constexpr std::size_t kBufferBytes = 256 * 1024;

std::string Duration(std::uint64_t dataBytes) {
    const auto seconds = dataBytes / (AudioFormat::CHANNELS * 2) / AudioFormat::SAMPLE_RATE;
    return fmt::format("{} h {} min {} s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

WavWriter::WavWriter(std::uint64_t maxDataBytes) : _maxDataBytes(std::min(maxDataBytes, WAV_MAX_DATA_BYTES)) {
    assert(_maxDataBytes % (AudioFormat::CHANNELS * 2) == 0 && "whole frames only");
}

bool WavWriter::Open(const std::filesystem::path& path, std::string& error) {
    Discard();
    if (!_file.Open(path, error)) return false;
    _buffer.clear();
    // Append checks the size only after adding, so the buffer can pass kBufferBytes; the extra
    // room takes one second of stereo 16-bit sound without reallocating.
    _buffer.reserve(kBufferBytes + 4 * AudioFormat::SAMPLE_RATE);
    _buffer += WavHeader(0);  // the sizes are filled in by Finish
    return true;
}

bool WavWriter::Append(const std::int16_t* samples, std::size_t count, std::string& error) {
    assert(count % AudioFormat::CHANNELS == 0 && "whole frames only");
    if (!_file.isOpen()) {
        error = "the recording is not open";
        return false;
    }
    const std::uint64_t bytes = std::uint64_t(count) * 2;
    // _dataBytes never exceeds _maxDataBytes, so this subtraction cannot wrap, as a sum could.
    // With a limit of 8 and 4 bytes taken, 4 more pass and 8 are refused.
    if (bytes > _maxDataBytes - _dataBytes) {
        error = fmt::format("the recording is longer than a WAV file can hold ({} bytes of sound, {})",
                            _maxDataBytes, Duration(_maxDataBytes));
        Discard();
        return false;
    }
    AppendWavSamples(_buffer, samples, count);
    _dataBytes += bytes;
    return _buffer.size() < kBufferBytes || Flush(error);
}

bool WavWriter::Flush(std::string& error) {
    if (!_file.Write(_buffer, error)) {
        Discard();
        return false;
    }
    _buffer.clear();
    return true;
}

bool WavWriter::Finish(std::string& error) {
    if (!_file.isOpen()) {
        error = "the recording is not open";
        return false;
    }
    if (!Flush(error)) return false;
    // The cast loses nothing, because the limit is at most WAV_MAX_DATA_BYTES. The flush comes
    // first, so that the placeholder header is already in the file to be overwritten.
    if (!_file.WriteAt(0, WavHeader(std::uint32_t(_dataBytes)), error)) {
        Discard();
        return false;
    }
    const bool done = _file.Commit(error);
    Discard();
    return done;
}

void WavWriter::Discard() {
    _file.Discard();
    _buffer.clear();
    _buffer.shrink_to_fit();
    _dataBytes = 0;
}

}  // namespace platform
