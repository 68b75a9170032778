#pragma once
// Which sprites each scene shows, so that a background load can rasterise them before the scene
// appears (one sprite per preparation step).
#include <functional>
#include <string>
#include <vector>

namespace content {

// Level scenes 1 to 5: the lane of the scene's theme, the carts, every monster with its frames,
// the health bar parts and the particles.
std::vector<std::string> LevelSprites(int sceneNumber);
std::vector<std::function<void()>> PreloadSteps(std::vector<std::string> sprites);

}  // namespace content
