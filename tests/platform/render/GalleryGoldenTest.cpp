#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The gallery scene, rendered headless by the software renderer one second in, must match the
// committed golden image. Regenerate it with `make golden` after an intended change of look.
constexpr const char* kArgs = "--headless --scene Demo --seed 1 --screenshot {out} --at 1";

SDL_Surface* LoadRgba(const fs::path& p) {
    SDL_Surface* raw = IMG_Load(p.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

TEST(RenderGolden, GalleryMatchesItsGoldenImage) {
    const fs::path golden = fs::path(CARTGUARD_SOURCE_DIR) / "tests/golden/gallery.png";
    ASSERT_TRUE(fs::exists(golden)) << "missing " << golden << " (make golden)";
    const fs::path dir = fs::temp_directory_path() / ("cartguard-golden-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "gallery.png";
    std::string args = kArgs;
    args.replace(args.find("{out}"), 5, out.string());
    const std::string command = std::string("SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") + CARTGUARD_BINARY +
                                " " + args + " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    SDL_Surface* a = LoadRgba(out);
    SDL_Surface* b = LoadRgba(golden);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // A small tolerance: a channel may differ by a few steps in a few pixels.
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x)
            if (std::abs(int(ra[x]) - int(rb[x])) > 8) ++differing;
    }
    const long total = long(a->w) * a->h * 4;
    EXPECT_LT(differing, total / 1000) << differing << " of " << total << " channel values differ; see " << out;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
