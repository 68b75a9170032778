#pragma once
// A texture owned by the active graphics back end (an SDL texture, or nothing on the null back end).
// Shared: sprites, fonts and materials hold it; the back end frees its pixels with the last owner,
// or all at once when the back end shuts down (a texture left over then draws nothing).
#include <cstdint>
#include <memory>

namespace platform {

class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
