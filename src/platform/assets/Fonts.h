#pragma once
// Fonts: the game's face (Dosis ExtraBold from the Debian package fonts-dosis, a bold rounded
// face; DejaVu Sans Bold from fonts-dejavu-core as the fallback; FontFile.h finds it), opened
// once per pixel size and cached. Works headless: measuring needs no back end, and
// rasterising on the null back end only measures.
// Text is measured and rasterised one line at a time; layout (wrapping, alignment, rich-text
// size tags) is the UI's job.
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

struct TextLineImage {
    TexturePtr texture;  // white glyphs on transparent; tint when drawing. Null on the null back end
    int width = 0;       // pixels
    int height = 0;
};

class Fonts {
public:
    // Width and height in pixels of one line of UTF-8 text at a pixel size (exact even headless).
    static Vector2 Measure(std::string_view utf8, int pixelSize);
    static int LineHeight(int pixelSize);
    static int Ascent(int pixelSize);
    // Cached by (text, size); white, so the caller tints. Empty text: no texture, zero width,
    // one line high. The cache forgets lines not drawn in the current frame once it is large.
    static TextLineImage RasterizeLine(std::string_view utf8, int pixelSize);
    // The file chosen (for the README and the log); empty if there is no font at all.
    static std::string FontFile();
};

}  // namespace platform
