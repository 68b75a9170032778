#pragma once
// A WAV file written as its sound is made, so that a recording of any length needs no more memory
// than one buffer: the header (sizes still zero) and the samples go to a temporary file beside the
// target (AtomicFileWriter), Finish() fills in the sizes and puts the file in place. The bytes are
// exactly EncodeWav's for the same samples. A file is refused rather than written with sizes that
// do not fit their 32 bits: Append fails once the samples would pass `maxDataBytes`.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/audio/WavFile.h"
#include "platform/services/AtomicFile.h"

namespace platform {

class WavWriter {
public:
    // `maxDataBytes` (whole frames, at most WAV_MAX_DATA_BYTES) is lowered only by tests.
    explicit WavWriter(std::uint64_t maxDataBytes = WAV_MAX_DATA_BYTES);

    // False with the reason when `path` cannot take the file (a folder, a FIFO, a device, a
    // missing folder); nothing is then created.
    bool Open(const std::filesystem::path& path, std::string& error);
    // Adds interleaved stereo samples (an even count). False when they cannot be written or would
    // make the file longer than a WAV can be; the recording is then dropped, the target untouched.
    bool Append(const std::int16_t* samples, std::size_t count, std::string& error);
    // Writes the sizes and renames the file into place. False (and nothing in place) on failure.
    bool Finish(std::string& error);
    // Drops the recording: the temporary file goes, the target stays as it was.
    void Discard();


private:
    bool Flush(std::string& error);

    std::uint64_t _maxDataBytes;
    AtomicFileWriter _file;
    std::string _buffer;  // samples not yet written, in file form
    std::uint64_t _dataBytes = 0;
};

}  // namespace platform
