#pragma once
// Replacing a small file so that a crash at any moment leaves either the old or the new
// contents, never a half-written file: write a temporary file beside it, flush it to disk,
// rename it over the old one, flush the folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct AtomicFile {
    // Returns false, with the reason in `error`, when the file could not be replaced; the old
    // contents are then untouched and no temporary file is left behind.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);
};

}  // namespace platform
