/*
 * Saves and reloads sprite pixels as files whose names come from the content hash and pixel size.
 * Load checks the header, the exact length and the checksum, and answers any mismatch like a
 * missing file, so the caller just rasterises again. Store writes a complete temporary file and
 * then renames it to the name Load looks for. An object holds nothing but its folder, and an empty
 * folder name turns both calls off.
 */
#include "platform/assets/SpriteCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr char kMagic[8] = {'C', 'G', 'S', 'P', 'R', 'T', '0', '1'};

// Written and read as raw memory: 8 + 4 + 4 + 8 = 24 bytes without padding, in the machine's own
// byte order. A change of layout needs a new kMagic, so that older files are ignored and not
// misread.
struct Header {
    char magic[8];
    std::uint32_t width, height;
    std::uint64_t checksum;  // of the pixels
};

// Serves both file names and pixel checksums, so changing it makes every file already stored
// useless.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string SpriteCache::DefaultDirectory() {
    // A relative XDG_CACHE_HOME is passed over and HOME is tried instead.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return (std::filesystem::path(xdg) / "cartguard").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".cache" / "cartguard").string();
    return "";
}

std::uint64_t SpriteCache::Hash(std::string_view bytes) { return Fnv1a(bytes.data(), bytes.size()); }

std::string SpriteCache::FileFor(std::uint64_t contentHash, int width, int height) const {
    char name[64];
    // Hash 0xab at 64 x 32 gives "00000000000000ab-64x32.rgba". The longest possible name is 45
    // characters, so the buffer is large enough.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(contentHash), width,
                  height);
    return (std::filesystem::path(_dir) / "sprites" / name).string();
}

std::optional<std::vector<std::uint8_t>> SpriteCache::Load(std::uint64_t contentHash, int width, int height) const {
    if (_dir.empty() || width <= 0 || height <= 0) return std::nullopt;
    std::ifstream in(FileFor(contentHash, width, height), std::ios::binary);
    if (!in) return std::nullopt;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height))
        return std::nullopt;
    // Sized from the arguments, which the header has just been found to match, so a damaged header
    // cannot decide how much is allocated.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size())))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
    if (Fnv1a(pixels.data(), pixels.size()) != header.checksum) return std::nullopt;
    return pixels;
}

bool SpriteCache::Store(std::uint64_t contentHash, int width, int height, const std::uint8_t* rgba) const {
    if (_dir.empty() || width <= 0 || height <= 0 || !rgba) return false;
    const std::filesystem::path file = FileFor(contentHash, width, height);
    std::error_code ec;
    // The error is not checked here: if the folder cannot be made, opening the temporary file
    // fails and the check after close catches it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // A name of its own per writer: two runs (or two threads) may store the same sprite at once.
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path temp =
        file.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++);
    const std::size_t size = static_cast<std::size_t>(width) * height * 4;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.checksum = Fnv1a(rgba, size);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(rgba), static_cast<std::streamsize>(size));
        // Closed before the check because buffered bytes may only reach the disk now, and a full
        // disk would otherwise go unnoticed.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // Replaces a file already under that name. If it fails, the temporary file is removed so that
    // leftovers do not pile up in the folder.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace platform
