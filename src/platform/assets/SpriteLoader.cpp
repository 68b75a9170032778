#include "platform/assets/SpriteLoader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/SpriteCache.h"
#include "platform/assets/SurfaceTexture.h"
#include "platform/assets/SvgHeader.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

#ifndef CARTGUARD_ASSETS_DIR
#define CARTGUARD_ASSETS_DIR "assets"
#endif

namespace platform {

namespace {

struct Entry {
    SpritePtr sprite;  // null: missing (already logged)
    int generation = 0;
};

// An SVG's pixels, made off the main thread (surfaces and plain memory only; textures are the
// main thread's).
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;  // why there are no pixels
};

struct Pending {
    std::shared_ptr<Sprite> sprite;
    int generation = 0;
    std::future<Raster> raster;  // invalid until the work is handed to a worker
    std::string bytes;
    int width = 0, height = 0;
    std::string cacheDir;
    std::uint64_t key = 0;  // the bytes' cache key (the cache was already asked, and missed)
};

// Sprites are asked for by name many times a second (a slot lighting up, a monster's bar): the
// cache is searched by any string, without making one.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const noexcept { return std::hash<std::string_view>{}(path); }
};

struct State {
    std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> cache;
    std::unordered_map<std::string, Pending> pending;  // rasterising in the background
    std::optional<std::string> assetsDir;
    std::optional<std::string> cacheDir;  // set: that folder ("" none); unset: by back end
    bool hookInstalled = false;
};

State& state() {
    static State s;
    return s;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string CacheDirectory() {
    const State& s = state();
    if (s.cacheDir) return *s.cacheDir;
    // Only a window run keeps rasterised art on disk by default: headless runs and tests draw
    // from the SVGs alone (pixel-identical everywhere) and leave the user's cache alone.
    return Renderer::mode() == RendererMode::Window ? SpriteCache::DefaultDirectory() : std::string();
}

std::optional<Raster> FromCache(const SpriteCache& cache, std::uint64_t key, int w, int h) {
    auto pixels = cache.Load(key, w, h);
    if (!pixels) return std::nullopt;
    Raster r;
    r.width = w;
    r.height = h;
    r.rgba = std::move(*pixels);
    return r;
}

// Rasterises the SVG (any thread) and keeps the pixels in the cache.
Raster Render(const std::string& bytes, int w, int h, const SpriteCache& cache, std::uint64_t key) {
    Raster r;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
    if (source) SDL_RWclose(source);  // the SVG loader does not close its source
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!rgba) {
        r.error = IMG_GetError();
        return r;
    }
    r.width = rgba->w;
    r.height = rgba->h;
    r.rgba.resize(static_cast<std::size_t>(r.width) * r.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < r.height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    r.width * 4, r.rgba.data() + static_cast<std::size_t>(y) * r.width * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (r.width == w && r.height == h) cache.Store(key, w, h, r.rgba.data());
    return r;
}

// The cache's pixels, else rasterised now.
Raster Rasterize(const std::string& bytes, int w, int h, const std::string& cacheDir) {
    const SpriteCache cache(cacheDir);
    const std::uint64_t key = SpriteCache::Hash(bytes);
    if (auto cached = FromCache(cache, key, w, h)) return std::move(*cached);
    return Render(bytes, w, h, cache, key);
}

// On a worker thread: below the main thread's priority, so the frames being shown (and a
// software GL's own threads) go first on a machine with few cores.
Raster RasterizeInBackground(std::string bytes, int w, int h, std::string cacheDir, std::uint64_t key) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);  // this thread only (Linux)
    return Render(bytes, w, h, SpriteCache(std::move(cacheDir)), key);
}

void Attach(Sprite& sprite, const Raster& raster, const std::string& file) {
    if (raster.rgba.empty()) {
        Debug::LogError("Sprite '" + sprite.path + "': cannot rasterise " + file + ": " + raster.error);
        return;  // keeps its size; draws nothing
    }
    if (!SpriteAtlas::Place(sprite, raster.width, raster.height, raster.rgba.data()))
        sprite.texture = Graphics::CreateTexture(raster.width, raster.height, raster.rgba.data());
}

void Launch(Pending& p) {
    if (p.raster.valid()) return;
    p.raster = RunInBackground(RasterizeInBackground, std::move(p.bytes), p.width, p.height, std::move(p.cacheDir), p.key);
}

// Background rasterisations start once a first frame is on screen (until then the machine's
// cores are the window's), and those that are done get their textures: main thread, at the start
// of every frame. Without threads (the browser) each rasterisation is done when it starts, so a
// frame starts only as many as fit in a few milliseconds and the rest wait for the next frames.
void CompletePending() {
    constexpr auto kMainThreadBudget = std::chrono::milliseconds(6);
    State& s = state();
    const bool shown = Renderer::presentedFrames() > 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        Pending& p = it->second;
        if (shown && (kBackgroundThreads || std::chrono::steady_clock::now() - started < kMainThreadBudget)) Launch(p);
        if (!p.raster.valid() || p.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        const Raster raster = p.raster.get();
        if (p.generation == Graphics::generation()) Attach(*p.sprite, raster, p.sprite->path);
        it = s.pending.erase(it);
    }
}

void WaitFor(const std::string& path) {
    State& s = state();
    auto it = s.pending.find(path);
    if (it == s.pending.end()) return;
    Launch(it->second);
    it->second.raster.wait();
    CompletePending();
}

std::shared_ptr<Sprite> LoadSvg(const std::string& path, const std::string& file, const std::string& bytes,
                                bool background) {
    const std::optional<Vector2> size = SvgHeader::AuthoredSize(bytes);
    if (!size) {
        Debug::LogError("Sprite '" + path + "': no size in " + file);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->authoredSize = *size;
    sprite->path = path;
    if (!Graphics::drawing()) return sprite;
    float scale = Screen::artScale();
    const float longest = std::max(size->x, size->y);
    if (longest * scale > SpriteLoader::kMaxTextureSide) scale = SpriteLoader::kMaxTextureSide / longest;
    const int w = std::max(1, static_cast<int>(std::lround(size->x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size->y * scale)));
    if (background) {
        // Art already on disk is read at once (a few milliseconds even for a full screen).
        std::string cacheDir = CacheDirectory();
        const std::uint64_t key = SpriteCache::Hash(bytes);
        if (auto cached = FromCache(SpriteCache(cacheDir), key, w, h)) {
            Attach(*sprite, *cached, file);
            return sprite;
        }
        State& s = state();
        if (!s.hookInstalled) {
            s.hookInstalled = true;
            Renderer::AddFrameStartHook(&CompletePending);
        }
        s.pending[path] = Pending{sprite, Graphics::generation(), {}, bytes, w, h, std::move(cacheDir), key};
        return sprite;
    }
    Attach(*sprite, Rasterize(bytes, w, h, CacheDirectory()), file);
    return sprite;
}

std::shared_ptr<Sprite> LoadPng(const std::string& path, const std::string& file, const std::string& bytes) {
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!surface) {
        Debug::LogError("Sprite '" + path + "': cannot read " + file + ": " + IMG_GetError());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->authoredSize = Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h));
    if (Graphics::drawing()) sprite->texture = SurfaceToTexture(surface);
    SDL_FreeSurface(surface);
    return sprite;
}

std::shared_ptr<Sprite> LoadFromDisk(const std::string& path, bool background) {
    const std::filesystem::path base = std::filesystem::path(SpriteLoader::AssetsDirectory()) / path;
    std::vector<std::pair<std::filesystem::path, bool>> candidates;  // file, is SVG
    if (path.ends_with(".svg")) candidates.emplace_back(base, true);
    else if (path.ends_with(".png")) candidates.emplace_back(base, false);
    else {
        candidates.emplace_back(std::filesystem::path(base.string() + ".svg"), true);
        candidates.emplace_back(std::filesystem::path(base.string() + ".png"), false);
    }
    for (const auto& [file, svg] : candidates) {
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes) continue;
        std::shared_ptr<Sprite> sprite =
            svg ? LoadSvg(path, file.string(), *bytes, background) : LoadPng(path, file.string(), *bytes);
        if (sprite) {
            sprite->path = path;
            sprite->pixelsPerUnit = SpriteLoader::kPixelsPerUnit;
            sprite->pivot = {0.5f, 0.5f};
        }
        return sprite;
    }
    Debug::LogError("Sprite '" + path + "' not found: no " + path + ".svg or .png under " +
                    SpriteLoader::AssetsDirectory());
    return nullptr;
}

}  // namespace

bool SpriteLoader::IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                         : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

SpritePtr SpriteLoader::Load(std::string_view path) {
    // A window shows its first frames while art is rasterised; elsewhere a load is complete.
    return Load(path, Renderer::mode() == RendererMode::Window);
}

SpritePtr SpriteLoader::Preload(const std::string& path) {
    SpritePtr sprite = Load(path, false);
    WaitFor(path);
    return sprite;
}

SpritePtr SpriteLoader::Load(std::string_view path, bool background) {
    State& s = state();
    const int generation = Graphics::generation();
    auto it = s.cache.find(path);
    // A missing sprite stays missing (logged once); a found one is made again for a new back end.
    if (it != s.cache.end() && (!it->second.sprite || it->second.generation == generation)) return it->second.sprite;
    const std::string name(path);
    SpritePtr sprite;
    if (!IsSafeAssetPath(name))
        Debug::LogError("Sprite path '" + name + "' is not a relative asset path");
    else
        sprite = LoadFromDisk(name, background);
    s.cache.insert_or_assign(name, Entry{sprite, generation});
    return sprite;
}

void SpriteLoader::Clear() {
    State& s = state();
    for (auto& [path, p] : s.pending)
        if (p.raster.valid()) p.raster.wait();
    s.pending.clear();
    s.cache.clear();
}

void SpriteLoader::SetCacheDirectory(std::optional<std::string> dir) { state().cacheDir = std::move(dir); }

int SpriteLoader::pendingCount() { return static_cast<int>(state().pending.size()); }

void SpriteLoader::FinishPending() {
    State& s = state();
    for (auto& [path, p] : s.pending) {
        Launch(p);
        p.raster.wait();
    }
    CompletePending();
}

std::string SpriteLoader::AssetsDirectory() {
    State& s = state();
    if (!s.assetsDir) {
        // An installed game carries assets/ beside its binary; a build tree uses the source's.
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path beside = exe.parent_path() / "assets";
        s.assetsDir = !ec && std::filesystem::is_directory(beside / "Images", ec) ? beside.string()
                                                                                  : std::string(CARTGUARD_ASSETS_DIR);
    }
    return *s.assetsDir;
}

void SpriteLoader::SetAssetsDirectory(const std::string& dir) {
    State& s = state();
    s.assetsDir = dir;
    Clear();
}

// Resources' sprite and asset-folder part.
SpritePtr Resources::LoadSprite(std::string_view path) { return SpriteLoader::Load(path); }
void Resources::PreloadSprite(const std::string& path) { (void)SpriteLoader::Preload(path); }
void Resources::SetSpriteCacheDirectory(const std::string& dir) { SpriteLoader::SetCacheDirectory(dir); }
std::string Resources::AssetsDirectory() { return SpriteLoader::AssetsDirectory(); }
void Resources::SetAssetsDirectory(const std::string& dir) { SpriteLoader::SetAssetsDirectory(dir); }
void Resources::ClearSpriteCache() { SpriteLoader::Clear(); }

}  // namespace platform
