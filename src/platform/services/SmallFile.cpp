/*
 * Reads a whole file into memory under a size limit and reports everything else as an outcome
 * rather than an exception for the caller to sort out. The path is checked first without opening
 * it, then the opened descriptor is checked again, and a loop reads until end of file or one byte
 * past the limit. The sizes from stat only choose the first buffer; the bytes actually read decide
 * the result.
 */
#include "platform/services/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

using Outcome = SmallFileRead::Outcome;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

SmallFileRead With(Outcome outcome, std::string reason = {}, std::uintmax_t size = 0) {
    SmallFileRead r;
    r.outcome = outcome;
    r.reason = std::move(reason);
    r.size = size;
    return r;
}

// Closes the file on every return path of the reader; copying is deleted because two owners would
// close the same descriptor twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

SmallFileRead ReadSmallFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes and a dangling one gives ENOENT.
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return With(Outcome::Absent);  // nothing can be there
        if (errno == ELOOP) return With(Outcome::NotRegular, "a loop of symbolic links");
        return With(Outcome::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return With(Outcome::NotRegular, KindOf(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return With(Outcome::TooLarge, {}, st.st_size);

    // The path may have been replaced since the stat: non-blocking, so that a pipe put there
    // cannot hold the open, and checked again on what was opened.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return With(Outcome::Absent);
        return With(Outcome::Unreadable, std::strerror(errno));
    }
    if (::fstat(fd.get(), &st) != 0) return With(Outcome::Unreadable, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return With(Outcome::NotRegular, KindOf(st.st_mode));

    // One byte past the limit tells a file that grew beyond it from one that fills it exactly.
    SmallFileRead r;
    r.outcome = Outcome::Read;
    std::string& data = r.contents;
    // With a limit of 100, a 40-byte file gets 41 bytes: the spare one lets the next read report
    // end of file without growing the buffer.
    data.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(st.st_size, maxBytes) + 1));
    std::size_t used = 0;
    for (;;) {
        // A full buffer means the file grew after fstat. With a limit of 100 the buffer goes 41,
        // 82, 101; filling all 101 proves the file too large. Growing here also keeps read from
        // being asked for zero bytes, whose result of 0 would look like end of file.
        if (used == data.size()) {
            if (used > maxBytes) return With(Outcome::TooLarge, {}, used);
            data.resize(std::min<std::uintmax_t>(maxBytes + 1, data.size() * 2));
        }
        const ssize_t n = ::read(fd.get(), data.data() + used, data.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return With(Outcome::Unreadable, std::strerror(errno));
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return With(Outcome::TooLarge, {}, used);
    // Drops the unused tail, so the contents hold just the bytes read.
    data.resize(used);
    r.size = used;
    return r;
}

}  // namespace platform
