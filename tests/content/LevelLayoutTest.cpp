// Where the fight happens: on the real level scene, every monster the spawner releases is on the
// screen, below the HUD's header, within a second of its release.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/MonsterController.h"
#include "heroes/AbilityManager.h"
#include "menus/InGameMenuController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

class LevelLayout : public testing_support::LevelSceneTest {};

TEST_F(LevelLayout, EveryMonsterIsOnScreenBelowTheHeaderWithinASecondOfItsRelease) {
    EnterLevelScene(1);
    auto& hud = *FindObjectOfType<InGameMenuController>(true);
    auto& choice = *FindObjectOfType<AbilityManager>(true);
    hud.StartGame();
    std::map<std::uint64_t, double> released;  // monster id -> game time first seen
    int checked = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        if (choice.IsPanelShown()) choice.HidePanel();  // no player: the choices stay closed
        const auto corners = hud.header->GetWorldCorners();
        const float headerBottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (MonsterController* monster : FindObjectsOfType<MonsterController>()) {
            const std::uint64_t id = Handle<MonsterController>(monster).id();
            const auto [seen, isNew] = released.emplace(id, Time::timeAsDouble());
            if (isNew || Time::timeAsDouble() - seen->second < 1.0 || monster->IsDie()) continue;
            const Vector3 screen = camera->WorldToScreenPoint(monster->transform().position());
            if (screen.y >= headerBottom || screen.y < 0.f || screen.x < 0.f) {
                ADD_FAILURE() << "a monster a second after its release at screen " << screen.x << ", " << screen.y
                              << " (the header ends at " << headerBottom << ")";
                return;
            }
            ++checked;
        }
    }
    EXPECT_GT(released.size(), 5u) << "the waves came";
    EXPECT_GT(checked, 0);
}

}  // namespace
