#pragma once
// A small battle for the spawner, monster and health bar tests: a game manager over the level
// table's current level, a cart whose trigger point stands at z = 0 (monsters stop at z < 5), the
// HUD, and monsters built like the game's templates (figure, shadow, health bar with fills).
//
// Frames last 1/64 s, a step that binary floats hold exactly, so "more than 1.5 s" is 97 frames,
// never 96 by rounding. Tweens advance once per frame even while the frame loop does not drive
// them yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HealthBarController.h"
#include "battle/MonsterController.h"
#include "battle/MonsterHelpers.h"
#include "battle/MonsterSpawnersController.h"
#include "data/ProfileDatabase.h"
#include "data/SettingsDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/InGameMenuController.h"
#include "platform/assets/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/PublisherKit.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace battle_testing {

constexpr double kFrame = 1.0 / 64.0;
constexpr float kTestMonsterHealth = 30.f;
constexpr float kTestMonsterXp = 4.f;
// Drawing orders inside a test monster, before the spawner shifts them.
constexpr int kFillOrder = 2;
constexpr int kFillBackOrder = 1;

// A health bar as the templates build it: content > back > fill-back, content > front > fill.
inline HealthBarController* BuildHealthBar(platform::Transform* parent) {
    using platform::SpriteRenderer;
    platform::GameObject* barObject = platform::CreateGameObject("health-bar", parent);
    auto& bar = barObject->AddComponent<HealthBarController>();
    platform::GameObject* content = platform::CreateGameObject("content", &barObject->transform());
    bar.content = &content->transform();
    platform::GameObject* backPart = platform::CreateGameObject("back", &content->transform());
    auto& back = platform::CreateGameObject("fill-back", &backPart->transform())->AddComponent<SpriteRenderer>();
    back.sortingOrder = kFillBackOrder;
    bar.fillBack = &back;
    platform::GameObject* frontPart = platform::CreateGameObject("front", &content->transform());
    auto& front = platform::CreateGameObject("fill", &frontPart->transform())->AddComponent<SpriteRenderer>();
    front.sortingOrder = kFillOrder;
    bar.fill = &front;
    return &bar;
}

// A monster object as the templates build it. Behaviours awake after the whole build when the
// caller holds a construction scope (as Resources::Instantiate does).
inline platform::GameObject* BuildMonster(platform::Transform* parent, float health = kTestMonsterHealth) {
    using platform::SpriteRenderer;
    platform::GameObject* root = platform::CreateGameObject("monster", parent);
    root->tag = "Monster";
    auto& monster = root->AddComponent<MonsterController>();
    monster.health = health;
    monster.xpValue = kTestMonsterXp;
    auto& collider = root->AddComponent<platform::BoxCollider>();
    collider.isTrigger = true;
    collider.size = {4, 4, 4};

    platform::GameObject* iconObject = platform::CreateGameObject("icon", &root->transform());
    iconObject->transform().SetLocalEulerAngles({90, 0, 0});
    auto& icon = iconObject->AddComponent<SpriteRenderer>();
    icon.sprite = platform::Resources::LoadSprite("Images/Monster/monster-1");
    monster.icon = &icon;
    monster.iconShadow = &platform::CreateGameObject("shadow", &root->transform())->AddComponent<SpriteRenderer>();

    BuildHealthBar(&root->transform());
    return root;
}

class BattleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Tweens::Clear();
        LevelHelpers::ResetInstance();
        // Not a first match: the HUD does not start one by itself, the tutorial hook stays quiet.
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
        SettingsDatabase::SetHapticState(true);
        auto kit = std::make_unique<platform::RecordingPublisherKit>();
        publisher = kit.get();
        platform::PublisherKit::SetCurrent(std::move(kit));
        // Fill in the monster templates the content does not provide (content ones stay untouched).
        for (int type = 0; type <= static_cast<int>(MonsterType::MONSTER_9); ++type) {
            const std::string path = "Prefabs/Monster/" + MonsterHelpers::GetMonsterName(static_cast<MonsterType>(type));
            if (!platform::Resources::HasTemplate(path))
                platform::Resources::RegisterTemplate(path, [](platform::Transform* parent) { return BuildMonster(parent); });
        }
        DataState::gameState = GameState::IN_GAME;
    }

    void TearDown() override {
        EngineTest::TearDown();
        platform::Tweens::Clear();
        platform::PublisherKit::SetCurrent(nullptr);
        DataState::gameState = GameState::MAIN_MENU;
        LevelHelpers::ResetInstance();
    }

    // Partners, in the order a level scene holds them; the spawner comes last, as in the scenes.
    // Built as a scene is, so that every Awake runs once the match is wired.
    void MakeBattle(bool withHud = true) {
        platform::Scene::ConstructionScope scope(scene());
        gameManager = &Make("GameManager")->AddComponent<GameManager>();
        gameManager->match = std::make_shared<Match>();
        platform::GameObject* cartObject = Make("Cart");
        cart = &cartObject->AddComponent<CartController>();
        platform::GameObject* trigger = Make("HeroTrigger", &cartObject->transform());
        cart->heroTriggerPosition = &trigger->transform();
        if (withHud) {
            platform::GameObject* hudObject = Make("HUD");
            hud = &hudObject->AddComponent<InGameMenuController>();
            hud->waveIndexText = &Make("WaveIndex", &hudObject->transform())->AddComponent<platform::Text>();
            hud->monsterRemainingText = &Make("MonsterRemaining", &hudObject->transform())->AddComponent<platform::Text>();
            hud->match = gameManager->match;
        }
        platform::GameObject* spawnerObject = Make("Spawner");
        spawnerObject->transform().SetPosition({0, 0, 80});
        spawner = &spawnerObject->AddComponent<MonsterSpawnersController>();
    }

    MonsterController& MakeMonster(const platform::Vector3& position, float health = kTestMonsterHealth) {
        platform::Scene::ConstructionScope scope(scene());
        platform::GameObject* root = BuildMonster(nullptr, health);
        root->transform().SetPosition(position);
        return *root->GetComponent<MonsterController>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const auto before = platform::Tweens::updateCount();
            platform::FrameLoop::Step(kFrame);
            if (platform::Tweens::updateCount() == before) platform::Tweens::Update();
        }
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    std::vector<MonsterController*> Monsters() { return scene().FindObjectsOfType<MonsterController>(); }

    static nlohmann::json Dump(const platform::Component& c) {
        nlohmann::json out;
        c.Describe(out);
        return out;
    }

    int Haptics(const std::string& kind) const {
        return static_cast<int>(std::count(publisher->calls.begin(), publisher->calls.end(), "haptic " + kind));
    }

    GameManager* gameManager = nullptr;
    CartController* cart = nullptr;
    InGameMenuController* hud = nullptr;
    MonsterSpawnersController* spawner = nullptr;
    platform::RecordingPublisherKit* publisher = nullptr;
};

}  // namespace battle_testing
