#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// mkostemp's pattern: "<target>.tmp-" and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// Empty on success, else the reason. A write that makes no progress without an error (a
// device that takes nothing) is a short write, not a success.
std::string WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return fmt::format("short write ({} bytes not written)", data.size());
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

bool Fail(std::string* error, const fs::path& path, std::string_view step, std::string_view reason) {
    if (error) *error = fmt::format("\"{}\": {} failed: {}", path.string(), step, reason);
    return false;
}

bool WriteThrough(const fs::path& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Fail(error, path, "open", std::strerror(errno));
    std::string failed = WriteAll(fd, bytes);
    if (::close(fd) != 0 && failed.empty()) failed = std::strerror(errno);
    return failed.empty() || Fail(error, path, "write", failed);
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) return Fail(error, path, "write", "it is a folder");
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular && !ec)
        return WriteThrough(path, bytes, error);
    fs::path target = path;
    if (status.type() == fs::file_type::regular && fs::is_symlink(fs::symlink_status(path, ec))) {
        target = fs::canonical(path, ec);
        if (ec) return Fail(error, path, "resolve", ec.message());
    }

    std::string pattern = target.string() + std::string(kTemporarySuffix) + std::string(kTemporaryLetters, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, target, "create a temporary file", std::strerror(errno));
    std::string step = "write";
    std::string failed = WriteAll(fd, bytes);
    if (failed.empty() && ::fsync(fd) != 0) {
        step = "fsync";
        failed = std::strerror(errno);
    }
    if (::close(fd) != 0 && failed.empty()) {
        step = "close";
        failed = std::strerror(errno);
    }
    if (failed.empty() && std::rename(name.data(), target.c_str()) != 0) {
        step = "rename";
        failed = std::strerror(errno);
    }
    if (!failed.empty()) {
        ::unlink(name.data());
        return Fail(error, target, step, failed);
    }
    // The rename itself is durable only once the folder's entry is on disk. Some file systems
    // cannot flush a folder (EINVAL): the contents are in place, so that is no failure.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        const bool synced = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS;
        const int syncError = errno;
        ::close(dir);
        if (!synced) return Fail(error, folder, "fsync of the folder", std::strerror(syncError));
    }
    return true;
}

std::vector<fs::path> RemoveLeftoverTemporaryFiles(const fs::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTemporarySuffix);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::vector<fs::path> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
            continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (fs::remove(it->path(), kind)) removed.push_back(it->path());
    }
    return removed;
}

}  // namespace platform
