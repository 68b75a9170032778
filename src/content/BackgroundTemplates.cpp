// The scrolling landscape's parts "Prefabs/Background/1/Part" .. "5/Part" (meadow, desert, snow,
// swamp, volcano): 256 units of lane along z, two lane tiles end to end, centred on the part.
// The lane art is 110 units wide (wider than the 90 the menu camera shows, so no bands beside it)
// and keeps its authored width; only its length is stretched to the tile.
#include "content/Content.h"

#include <string>

#include "content/ContentKit.h"
#include "effects/BackgroundManager.h"
#include "effects/BackgroundPartController.h"
#include "platform/assets/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace content {

namespace {
constexpr float kLaneTileLength = 140.f;  // the lane art's authored length, when the art is missing
// Each tile reaches this far past its share of the part, so that neighbouring tiles (and parts)
// overlap a little: quads that merely share an edge can leave a one-pixel gap at some sub-pixel
// positions, and the art matches itself across the overlap anyway.
constexpr float kTileOverlap = 0.3f;
constexpr int kThemes = 5;
}  // namespace

GameObject* BackgroundPart(int theme, Transform* parent) {
    GameObject* part = platform::CreateGameObject("Part", parent);
    part->AddComponent<BackgroundPartController>();
    const float tile = BackgroundManager::BACKGROUND_LENGTH / 2;
    for (int i = 0; i < 2; ++i) {
        GameObject* lane = FlatSpriteObject("Lane " + std::to_string(i + 1), &part->transform(),
                                            "Images/Background/lane-" + std::to_string(theme),
                                            {0, -1, tile * (float(i) - 0.5f)}, -100);
        // The art tiles top to bottom; two tiles fill the part exactly, whatever length it is drawn at.
        const auto* renderer = lane->GetComponent<platform::SpriteRenderer>();
        const bool authored = renderer && renderer->sprite && renderer->sprite->authoredSize.y > 0;
        const float length = authored ? renderer->sprite->worldSize().y : kLaneTileLength;
        lane->transform().SetLocalScale({1, (tile + kTileOverlap) / length, 1});
    }
    return part;
}

void RegisterBackgroundTemplates() {
    for (int theme = 1; theme <= kThemes; ++theme)
        platform::Resources::RegisterTemplate("Prefabs/Background/" + std::to_string(theme) + "/Part",
                                              [theme](Transform* parent) { return BackgroundPart(theme, parent); });
}

}  // namespace content
