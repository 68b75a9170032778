#include "platform/assets/SpriteLoader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SurfaceTexture.h"
#include "platform/assets/SvgHeader.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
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

struct State {
    std::unordered_map<std::string, Entry> cache;
    std::optional<std::string> assetsDir;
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

std::shared_ptr<Sprite> LoadSvg(const std::string& path, const std::string& file, const std::string& bytes) {
    const std::optional<Vector2> size = SvgHeader::AuthoredSize(bytes);
    if (!size) {
        Debug::LogError("Sprite '" + path + "': no size in " + file);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->authoredSize = *size;
    if (!Graphics::drawing()) return sprite;
    float scale = Screen::artScale();
    const float longest = std::max(size->x, size->y);
    if (longest * scale > SpriteLoader::kMaxTextureSide) scale = SpriteLoader::kMaxTextureSide / longest;
    const int w = std::max(1, static_cast<int>(std::lround(size->x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size->y * scale)));
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
    if (source) SDL_RWclose(source);  // the SVG loader does not close its source
    if (!surface) {
        Debug::LogError("Sprite '" + path + "': cannot rasterise " + file + ": " + IMG_GetError());
        return sprite;  // keeps its size; draws nothing
    }
    sprite->texture = SurfaceToTexture(surface);
    SDL_FreeSurface(surface);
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

std::shared_ptr<Sprite> LoadFromDisk(const std::string& path) {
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
        std::shared_ptr<Sprite> sprite = svg ? LoadSvg(path, file.string(), *bytes) : LoadPng(path, file.string(), *bytes);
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

SpritePtr SpriteLoader::Load(const std::string& path) {
    State& s = state();
    const int generation = Graphics::generation();
    auto it = s.cache.find(path);
    // A missing sprite stays missing (logged once); a found one is made again for a new back end.
    if (it != s.cache.end() && (!it->second.sprite || it->second.generation == generation)) return it->second.sprite;
    SpritePtr sprite;
    if (!IsSafeAssetPath(path))
        Debug::LogError("Sprite path '" + path + "' is not a relative asset path");
    else
        sprite = LoadFromDisk(path);
    s.cache[path] = Entry{sprite, generation};
    return sprite;
}

void SpriteLoader::Clear() { state().cache.clear(); }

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
    s.cache.clear();
}

// Resources' sprite and asset-folder part.
SpritePtr Resources::LoadSprite(const std::string& path) { return SpriteLoader::Load(path); }
std::string Resources::AssetsDirectory() { return SpriteLoader::AssetsDirectory(); }
void Resources::SetAssetsDirectory(const std::string& dir) { SpriteLoader::SetAssetsDirectory(dir); }
void Resources::ClearSpriteCache() { SpriteLoader::Clear(); }

}  // namespace platform
