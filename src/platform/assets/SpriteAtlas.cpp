/*
 * Packs small images into large shared textures and points each sprite at its own region. Place
 * frames the pixels with copies of their edges, finds room with Fit on the newest page or adds a
 * page, uploads the block and only then changes the sprite. Older pages are not searched again,
 * and all pages are dropped once the back end's generation changes.
 */
#include "platform/assets/SpriteAtlas.h"

#include <algorithm>
#include <vector>

#include "platform/render/Graphics.h"

namespace platform {
namespace {

struct Page {
    TexturePtr texture;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;  // the open shelf
};

struct Atlas {
    int generation = -1;
    std::vector<Page> pages;
};

Atlas& atlas() {
    static Atlas a;
    return a;
}

// Room for a w x h block on the page's open shelf, or on a new shelf below it.
bool Fit(Page& page, int w, int h, int& x, int& y) {
    // A full row closes the shelf and opens one below it: with cursorX at 1900, a block 260 wide
    // would end at 2160, past 2048, so it starts at x 0 under the tallest block of the old shelf.
    if (page.cursorX + w > SpriteAtlas::kPageSize) {
        page.shelfY += page.shelfHeight;
        page.cursorX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > SpriteAtlas::kPageSize) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += w;
    // The open shelf is the lowest one, so it can still grow without running into another.
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

// The pixels framed by `pad` copies of their edge pixels.
std::vector<std::uint8_t> Framed(int w, int h, const std::uint8_t* rgba, int pad) {
    const int fw = w + 2 * pad, fh = h + 2 * pad;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(fw) * fh * 4);
    for (int y = 0; y < fh; ++y) {
        // Clamping repeats the edge: with a pad of 2, output rows 0, 1 and 2 all read source row
        // 0.
        const int sy = std::clamp(y - pad, 0, h - 1);
        for (int x = 0; x < fw; ++x) {
            const int sx = std::clamp(x - pad, 0, w - 1);
            std::copy_n(rgba + (static_cast<std::size_t>(sy) * w + sx) * 4, 4,
                        out.data() + (static_cast<std::size_t>(y) * fw + x) * 4);
        }
    }
    return out;
}

}  // namespace

bool SpriteAtlas::Place(Sprite& sprite, int width, int height, const std::uint8_t* rgba) {
    if (!enabled || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !rgba || !Graphics::drawing())
        return false;
    Atlas& a = atlas();
    if (a.generation != Graphics::generation()) {
        a.pages.clear();
        a.generation = Graphics::generation();
    }
    const int fw = width + 2 * kPadding, fh = height + 2 * kPadding;
    int x = 0, y = 0;
    if (a.pages.empty() || !Fit(a.pages.back(), fw, fh, x, y)) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        Page page;
        page.texture = Graphics::CreateTexture(kPageSize, kPageSize, clear.data());
        if (!page.texture) return false;
        a.pages.push_back(std::move(page));
        // Cannot fail on an empty page: the largest block is 256 + 2 * 2 = 260 pixels a side.
        Fit(a.pages.back(), fw, fh, x, y);
    }
    const std::vector<std::uint8_t> framed = Framed(width, height, rgba, kPadding);
    Page& page = a.pages.back();
    // The sprite is still untouched here, so on failure the caller can give it a texture of its
    // own.
    if (!Graphics::UpdateTexture(*page.texture, x, y, fw, fh, framed.data())) return false;
    constexpr float size = kPageSize;
    sprite.texture = page.texture;
    // The region leaves the frame out: a sprite 32 wide placed at x 0 runs from 2/2048 to 34/2048.
    sprite.uvMin = Vector2(float(x + kPadding) / size, float(y + kPadding) / size);
    sprite.uvMax = Vector2(float(x + kPadding + width) / size, float(y + kPadding + height) / size);
    return true;
}

int SpriteAtlas::pageCount() {
    // Pages of an earlier back end stay in the list until the next Place, so they are not counted.
    const Atlas& a = atlas();
    return a.generation == Graphics::generation() ? static_cast<int>(a.pages.size()) : 0;
}

void SpriteAtlas::Reset() { atlas() = Atlas{}; }

}  // namespace platform
