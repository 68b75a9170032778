#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    std::string pattern = file.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) failed = std::strerror(errno);
    if (::close(fd) != 0 && !failed) failed = std::strerror(errno);
    if (!failed && std::rename(name.data(), file.c_str()) != 0) failed = std::strerror(errno);
    if (failed) {
        error = failed;
        ::unlink(name.data());
        return false;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
