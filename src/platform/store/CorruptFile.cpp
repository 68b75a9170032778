/*
 * Renames a damaged file and its companions to new names that share one base. The base is chosen
 * first so that it is free for the whole set; then the main file moves, and the companions follow
 * only if that worked.
 */
#include "platform/store/CorruptFile.h"

#include <chrono>
#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// symlink_status does not follow links, so a dangling link still counts as a taken name.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The base name "<file>.corrupt-<time>[-n]" such that neither it nor any companion name is taken.
std::string FreeBaseName(const fs::path& file, const std::vector<std::string_view>& suffixes) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string stem = file.string() + ".corrupt-" + std::to_string(now);
    // If "save.db.corrupt-1700000000" or that name plus any suffix is taken, the next candidate is
    // "save.db.corrupt-1700000000-2", and so on.
    for (int n = 1;; ++n) {
        std::string base = n == 1 ? stem : stem + "-" + std::to_string(n);
        bool taken = Exists(base);
        for (std::string_view s : suffixes) taken = taken || Exists(base + std::string(s));
        if (!taken) return base;
    }
}

}  // namespace

std::optional<fs::path> CorruptFile::MoveAside(const fs::path& file, const std::vector<std::string_view>& suffixes) {
    const std::string base = FreeBaseName(file, suffixes);
    std::error_code ec;
    fs::rename(file, base, ec);
    // Returning before any companion is touched leaves the set together under its old names.
    if (ec) return std::nullopt;
    for (std::string_view s : suffixes) {
        const fs::path companion = file.string() + std::string(s);
        if (Exists(companion)) fs::rename(companion, base + std::string(s), ec);
    }
    return fs::path(base);
}

}  // namespace platform
