#pragma once
// The game's screen: the letterboxed 9:16 viewport in pixels. Screen coordinates have their origin
// at the bottom-left corner, x right, y up (as the game's UI math expects); the window back end
// converts from the window's top-left pixels. Headless runs use 540 x 960 unless told otherwise.
namespace platform {

struct Screen {
    static int width() { return _width; }
    static int height() { return _height; }
    // Engine: the viewport changed size (window resize, headless screenshot size).
    static void SetSize(int width, int height);

    // How many texture pixels art gets per authored pixel when it is rasterised (sprites, world
    // text): the art is authored for a 1080 x 1920 screen at half density, so the scale is
    // height / 1920 x 2, kept within [0.5, 4]. 1 at the headless 960 rows, 2 at 1920 rows.
    static float artScale() {
        const float s = static_cast<float>(_height) / 1920.f * 2.f;
        return s < 0.5f ? 0.5f : (s > 4.f ? 4.f : s);
    }

private:
    static inline int _width = 540, _height = 960;
};

}  // namespace platform
