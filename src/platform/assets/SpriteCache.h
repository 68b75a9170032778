#pragma once
// Engine internal: rasterised sprites kept on disk, so that a second start does not rasterise
// its SVGs again.
//
// A file per rasterisation, named by the SVG's content (a 64-bit FNV-1a hash of its bytes) and
// the pixel size it was rasterised at (which carries the art scale): "<hash>-<w>x<h>.rgba".
// It holds a short header (magic, size, a checksum of the pixels) and the RGBA rows. A file that
// is short, of another size or whose checksum does not match is ignored (and rewritten by the
// next Store). Files are written to a temporary name in the same folder and renamed into place,
// so a reader never sees half a file. Failures to read or write only cost the rasterisation.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpriteCache {
public:
    // $XDG_CACHE_HOME/cartguard, else $HOME/.cache/cartguard ("" when neither is set).
    static std::string DefaultDirectory();

    explicit SpriteCache(std::string directory) : _dir(std::move(directory)) {}

    static std::uint64_t Hash(std::string_view bytes);
    std::string FileFor(std::uint64_t contentHash, int width, int height) const;

    // The cached pixels of that rasterisation, if a sound file holds them.
    std::optional<std::vector<std::uint8_t>> Load(std::uint64_t contentHash, int width, int height) const;
    // Keeps the pixels (width x height RGBA rows); false if the file could not be written.
    bool Store(std::uint64_t contentHash, int width, int height, const std::uint8_t* rgba) const;

private:
    std::string _dir;
};

}  // namespace platform
