// The arena panel filled from an arena and the stored trophies.
#include <gtest/gtest.h>

#include "data/ArenaHelpers.h"
#include "data/ProfileDatabase.h"
#include "menus/ArenaController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// Works without the level scene: the test creates the panel and the widgets it writes to, and
// wires them up by hand.
class ArenaPanel : public testing_support::EngineTest {};

TEST_F(ArenaPanel, ShowsTheArenaAndTheTrophiesThroughItsBand) {
    GameObject* canvas = Make("canvas");
    canvas->AddComponent<Canvas>();
    // Each widget gets its own object with a RectTransform under the canvas.
    auto widget = [&](const char* name) { return scene().CreateGameObject<RectTransform>(name, &canvas->transform()); };
    auto& panel = Make("panel")->AddComponent<ArenaController>();
    panel.title = &widget("title")->AddComponent<Text>();
    panel.subTitle = &widget("subtitle")->AddComponent<Text>();
    panel.trophees = &widget("trophies")->AddComponent<Text>();
    panel.icon = &widget("icon")->AddComponent<Image>();
    panel.progressTrophees = &widget("bar")->AddComponent<Slider>();

    struct Case {
        ArenaType arena;
        int trophies;
        const char* title;
        const char* count;
        float progress;
    };
    // The progress is the position within the arena's band, not trophies over the limit. 24/49
    // fits a band from 26 to 75: (50 - 26) / (75 - 26). The count text, by contrast, shows the
    // total against the upper end, 50/75.
    const Case cases[] = {
        {ArenaType::ARENA_2, 50, "Arena 2", "50/75", 24.f / 49.f},
        {ArenaType::ARENA_1, 0, "Arena 1", "0/25", 0.f},
        {ArenaType::ARENA_1, 25, "Arena 1", "25/25", 1.f},
        {ArenaType::ARENA_4, 90, "Arena 4", "90/500", 0.f},  // below the band: the bar stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(" at ") + std::to_string(c.trophies));
        // SetData receives only the arena, so the trophies must be stored before it is called.
        ProfileDatabase::SetTrophiesCount(c.trophies);
        const Arena arena = ArenaHelpers::GetArenaByType(c.arena);
        // The same panel is filled again for each case, so every field has to be overwritten and
        // none may keep the previous arena's value.
        panel.SetData(arena);
        EXPECT_EQ(panel.title->text, c.title);
        EXPECT_EQ(panel.subTitle->text, arena.displayName);
        EXPECT_EQ(panel.trophees->text, c.count);
        EXPECT_NEAR(panel.progressTrophees->value(), c.progress, 1e-6f);
        // Asserted first because the next line reads through the result.
        ASSERT_TRUE(panel.GetDataArena());
        EXPECT_EQ(panel.GetDataArena()->arenaType, c.arena);
    }
    EXPECT_NE(panel.icon->sprite, nullptr) << "the arena's picture";
}

}  // namespace
