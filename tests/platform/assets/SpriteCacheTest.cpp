/*
 * Exercises the on-disk cache of rasterised sprites at two levels. The first tests use SpriteCache
 * alone: pixels are stored under a content hash plus width and height, and Load must refuse a file
 * altered in the ways tried here. The fixture then goes through Resources and SpriteLoader with a
 * software renderer and looks at the files from outside. The loader's folder is a static setting,
 * so it has to be dropped again when a test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/assets/SpriteCache.h"
#include "platform/assets/SpriteLoader.h"
#include "platform/render/RenderFixture.h"
#include "platform/store/TempFolder.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// The existence check matters because recursive_directory_iterator throws on a missing folder; a
// cache that has not made its folder yet counts as empty.
std::vector<fs::path> Files(const fs::path& dir) {
    std::vector<fs::path> out;
    if (fs::exists(dir))
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

TEST(SpriteCacheFiles, RoundTripAndDamagedFilesAreIgnored) {
    store_testing::TempFolder folder;
    const SpriteCache cache(folder.path().string());
    const std::uint64_t key = SpriteCache::Hash("<svg/>");
    EXPECT_NE(key, SpriteCache::Hash("<svg />"));
    // 3 by 2 pixels at 4 bytes each make 24 bytes. The largest value is 23 * 7 = 161, so none
    // wraps and all differ.
    std::vector<std::uint8_t> pixels(3 * 2 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    EXPECT_FALSE(cache.Load(key, 3, 2));
    ASSERT_TRUE(cache.Store(key, 3, 2, pixels.data()));
    EXPECT_EQ(Files(folder.path()).size(), 1u);  // no temporary left behind
    EXPECT_EQ(cache.Load(key, 3, 2), pixels);
    EXPECT_FALSE(cache.Load(key, 2, 3));  // another scale is another file

    // Damage of every kind: one flipped pixel, cut short, grown, empty.
    const fs::path file = cache.FileFor(key, 3, 2);
    const auto sound = fs::file_size(file);
    // Stores a whole file first, so each kind of damage is tried on its own. Edits that resize the
    // file close the stream beforehand, so it holds nothing open while the size changes.
    auto rewrite = [&](auto edit) {
        ASSERT_TRUE(cache.Store(key, 3, 2, pixels.data()));
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        edit(f);
    };
    // The size stays the same here, so a length check alone would not notice.
    rewrite([&](std::fstream& f) { f.seekp(static_cast<std::streamoff>(sound) - 1); f.put('\x55'); });
    EXPECT_FALSE(cache.Load(key, 3, 2));
    rewrite([&](std::fstream& f) { f.close(); fs::resize_file(file, sound - 5); });
    EXPECT_FALSE(cache.Load(key, 3, 2));
    rewrite([&](std::fstream& f) { f.seekp(0, std::ios::end); f.put('x'); });
    EXPECT_FALSE(cache.Load(key, 3, 2));
    rewrite([&](std::fstream& f) { f.close(); fs::resize_file(file, 0); });
    EXPECT_FALSE(cache.Load(key, 3, 2));
    ASSERT_TRUE(cache.Store(key, 3, 2, pixels.data()));  // rewritten whole
    EXPECT_EQ(cache.Load(key, 3, 2), pixels);
}

TEST(SpriteCacheFiles, DefaultFolderFollowsXdgCacheHomeThenHome) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string saved = xdg ? xdg : "";
    ::setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
    EXPECT_EQ(SpriteCache::DefaultDirectory(), "/tmp/xdg-cache/cartguard");
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(SpriteCache::DefaultDirectory(), std::string(std::getenv("HOME")) + "/.cache/cartguard");
    // If the variable was unset at the start, the unsetenv above has already restored that state.
    if (xdg) ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
}

// The loader keeps what it rasterises in the folder it is given, reads it back on the next run,
// and makes a damaged file sound again; without a folder (headless default) it writes nothing.
class SpriteDiskCache : public render_testing::RenderTest {
protected:
    void TearDown() override {
        // The folder setting would outlive cacheFolder, which goes away with the fixture.
        SpriteLoader::SetCacheDirectory(std::nullopt);
        RenderTest::TearDown();
    }
    store_testing::TempFolder cacheFolder;
};

TEST_F(SpriteDiskCache, RasterisedArtIsKeptReadBackAndRepaired) {
    ASSERT_TRUE(Renderer::Init(RendererMode::Software));
    WriteSvg("Images/red", 40, 20, "#ff0000");
    Resources::LoadSprite("Images/red");
    EXPECT_TRUE(Files(cacheFolder.path()).empty());

    SpriteLoader::SetCacheDirectory(cacheFolder.path().string());
    // Without this the sprite still held in memory would be returned and the new folder would stay
    // empty.
    Resources::ClearSpriteCache();
    Resources::LoadSprite("Images/red");
    const auto files = Files(cacheFolder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string().substr(16), "-40x20.rgba");

    // Damaged: still drawn right from the SVG, and the file is sound again afterwards.
    fs::resize_file(files[0], 100);
    Resources::ClearSpriteCache();
    FlatSprite("red", "Images/red", {0, 0, 0});
    Renderer::RenderWorld();
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(Renderer::ReadPixels(px, w, h));
    // Row 480, column 270 in rows of 540 pixels, 4 bytes each: the red channel of that pixel.
    EXPECT_EQ(px[(480u * 540u + 270u) * 4], 255);
    // The pixels alone take 40 * 20 * 4 = 3200 bytes, so a larger file means the one cut to 100
    // bytes was written anew.
    EXPECT_GT(fs::file_size(files[0]), 40u * 20u * 4u);
}

}  // namespace
