/*
 * Lists the sprite paths of a level scene and wraps each path in a deferred step, so a caller can
 * spread the preloading out one sprite at a time.
 */
#include "content/SceneArt.h"

#include <string>

#include "platform/assets/Resources.h"

namespace content {

// Yields 46 paths: 1 lane, 3 carts, 9 monsters with 4 pictures each, and 6 shared ones.
std::vector<std::string> LevelSprites(int sceneNumber) {
    std::vector<std::string> out = {"Images/Background/lane-" + std::to_string(sceneNumber)};
    for (int i = 1; i <= 3; ++i) out.push_back("Images/Cart/cart-" + std::to_string(i));
    for (int m = 1; m <= 9; ++m) {
        const std::string base = "Images/Monster/monster-" + std::to_string(m);
        for (const char* suffix : {"", "-hit", "-run-1", "-run-2"}) out.push_back(base + suffix);
    }
    for (const char* s : {"Images/Monster/shadow", "Images/health-bar-fill-red", "Images/health-bar-fill-back",
                          "Images/health-bar-frame", "Images/Particles/dot", "Images/Particles/spark"})
        out.push_back(s);
    return out;
}

std::vector<std::function<void()>> PreloadSteps(std::vector<std::string> sprites) {
    std::vector<std::function<void()>> steps;
    // Captures the path by value, since sprites is gone once the function returns.
    for (auto& path : sprites) steps.push_back([path] { platform::Resources::PreloadSprite(path); });
    return steps;
}

}  // namespace content
