/*
 * Looks up the font file once, opens it once per pixel size, and measures or rasterises single
 * lines of text with it. Measuring and rasterising both go through FontAt(), which starts SDL_ttf
 * on first need. Fonts and finished lines are cached in one shared State that has no lock, so
 * calls must not overlap across threads.
 */
#include "platform/assets/Fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/assets/FontFile.h"
#include "platform/assets/SurfaceTexture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"

namespace platform {

namespace {

constexpr std::size_t kRasterCacheLimit = 512;

struct Raster {
    TextLineImage image;
    std::int64_t lastFrame = 0;
};

// A null in bySize records a size that failed to open, so the error is logged once and the file is
// not tried again. A file without a value means not looked for yet; an empty string means none was
// found.
struct State {
    std::optional<std::string> file;
    bool ttfReady = false;
    std::unordered_map<int, TTF_Font*> bySize;
    std::unordered_map<std::string, Raster> rasters;
    int rasterGeneration = -1;

    // At exit, so that leak checkers see every font freed.
    ~State() {
        rasters.clear();
        for (auto& [size, font] : bySize)
            if (font) TTF_CloseFont(font);
        if (ttfReady) TTF_Quit();
    }
};

State& state() {
    static State s;
    return s;
}

const std::string& ChosenFile() {
    State& s = state();
    if (!s.file) s.file = FindFontFile();
    return *s.file;
}

TTF_Font* FontAt(int pixelSize) {
    State& s = state();
    // Clamped before the lookup, so sizes 0 and 1 share one font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (auto it = s.bySize.find(pixelSize); it != s.bySize.end()) return it->second;
    const std::string& file = ChosenFile();
    TTF_Font* font = nullptr;
    if (!file.empty()) {
        if (!s.ttfReady) {
            if (TTF_Init() != 0) {
                Debug::LogError(std::string("Fonts: SDL_ttf cannot start: ") + TTF_GetError());
                s.bySize[pixelSize] = nullptr;
                return nullptr;
            }
            s.ttfReady = true;
        }
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) Debug::LogError("Fonts: cannot open " + file + ": " + TTF_GetError());
    }
    s.bySize[pixelSize] = font;
    return font;
}

TexturePtr Rasterize(TTF_Font* font, const std::string& text) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    TexturePtr texture = SurfaceToTexture(glyphs);
    SDL_FreeSurface(glyphs);
    return texture;
}

}  // namespace

std::string Fonts::FontFile() { return ChosenFile(); }

Vector2 Fonts::Measure(std::string_view utf8, int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return Vector2(0.f);
    int w = 0, h = 0;
    // A view need not end in a zero byte, so it is copied for SDL_ttf. Empty text keeps width 0
    // but still gets the font's height.
    if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return Vector2(static_cast<float>(w), static_cast<float>(TTF_FontHeight(font)));
}

int Fonts::LineHeight(int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    return font ? TTF_FontHeight(font) : 0;
}

int Fonts::Ascent(int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    return font ? TTF_FontAscent(font) : 0;
}

TextLineImage Fonts::RasterizeLine(std::string_view utf8, int pixelSize) {
    const Vector2 size = Measure(utf8, pixelSize);
    TextLineImage image{nullptr, static_cast<int>(size.x), static_cast<int>(size.y)};
    TTF_Font* font = FontAt(pixelSize);
    if (!font || utf8.empty() || !Graphics::drawing()) return image;

    State& s = state();
    // Textures made under an earlier graphics generation must not be handed out, so a change
    // empties the cache.
    if (s.rasterGeneration != Graphics::generation()) {
        s.rasters.clear();
        s.rasterGeneration = Graphics::generation();
    }
    std::string key(utf8);
    // Without the separator, "A1" at size 2 and "A" at size 12 would both give the key "A12".
    key += '\0';
    key += std::to_string(pixelSize);
    const std::int64_t frame = Time::frameCount();
    if (auto it = s.rasters.find(key); it != s.rasters.end()) {
        it->second.lastFrame = frame;
        return it->second.image;
    }
    // A soft limit: only lines last used in an earlier frame go, so a frame with over 512
    // different lines keeps them all.
    if (s.rasters.size() >= kRasterCacheLimit)
        std::erase_if(s.rasters, [&](const auto& entry) { return entry.second.lastFrame < frame; });
    image.texture = Rasterize(font, std::string(utf8));
    if (image.texture) {
        image.width = image.texture->width;
        image.height = image.texture->height;
    }
    // A line that failed to rasterise is cached too, with no texture and its measured size, so it
    // is not tried again while the entry lasts.
    s.rasters[key] = Raster{image, frame};
    return image;
}

}  // namespace platform
