#pragma once
// The real level scene "Level1" for a returning player (onboarding finished, so the ability
// choice follows normal play): the match is started, the entry animation has run and the first
// choice is open. The spawner is held back so no monster walks in or dies behind the test's back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/MonsterSpawnersController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "data/HeroHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "heroes/ExperienceController.h"
#include "heroes/RerollController.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/InGameMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PublisherKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace choice_testing {

class ChoiceSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelHelpers::ResetInstance();
        platform::LocalNotifications::SetCurrent(std::make_unique<platform::MemoryNotifications>());
        platform::PublisherKit::SetCurrent(std::make_unique<platform::RecordingPublisherKit>());
        DataState::gameState = GameState::MAIN_MENU;
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
    }
    void TearDown() override {
        // A missing template or partner is logged as an error, never thrown: none may be logged.
        for (const platform::LogEntry& e : log.entries())
            if (e.level == platform::LogLevel::Error) ADD_FAILURE() << "logged: " << e.message;
        EngineTest::TearDown();
        platform::PublisherKit::SetCurrent(nullptr);
    }

    // The match begun from the main menu, up to the opening of its first choice.
    void StartMatch(int currentLevel = 1) {
        DataState::gameState = GameState::MAIN_MENU;
        LevelDatabase::SetCurrentLevel(currentLevel);
        Load("Level1");
        Frames(1);
        if (auto* spawner = platform::FindObjectOfType<MonsterSpawnersController>()) spawner->enabled = false;
        ProfileDatabase::SetMoneyInGameCount(0);
        hud().StartGame();
        for (int frames = 0; !manager().IsPanelShown() && frames < 300; ++frames) Frames(1);
        ASSERT_TRUE(manager().IsPanelShown()) << "the entry animation opens the first choice";
    }

    InGameMenuController& hud() { return *platform::FindObjectOfType<InGameMenuController>(true); }
    AbilityManager& manager() { return *platform::FindObjectOfType<AbilityManager>(true); }
    CartController& cart() { return *platform::FindObjectOfType<CartController>(true); }
    GameManager& game() { return *platform::FindObjectOfType<GameManager>(true); }
    RerollController& reroll() { return *manager().rerollController.get(); }
    ExperienceController& experience() { return *platform::FindObjectOfType<ExperienceController>(true); }

    AbilityItemController& Card(std::size_t i) { return *manager().GetAbilityItemControllers().at(i).get(); }
    static bool Shown(const platform::Component& c) { return c.gameObject()->activeSelf(); }
    static void Tap(platform::Component& c) { c.gameObject()->GetComponent<platform::Button>()->onClick.Invoke(); }
    static void PressKey(const std::string& key) {
        platform::Input::InjectKey(key, true);
        platform::FrameLoop::Run(1);
        platform::Input::InjectKey(key, false);
        platform::FrameLoop::Run(1);
    }

    HeroController& Hero(std::size_t i) { return *cart().GetHeroControllers().at(i).get(); }
    HeroController& AddHero(HeroType type) { return *cart().AddHero(HeroHelpers::GetHeroData(type)); }
    static std::vector<SlotController*> Slots(const HeroController& hero) {
        std::vector<SlotController*> out;
        for (const auto& s : hero.GetSlotControllers())
            if (s) out.push_back(s.get());
        return out;
    }
    std::vector<SlotController*> AllSlots() {
        std::vector<SlotController*> out;
        for (const auto& h : cart().GetHeroControllers())
            for (SlotController* s : Slots(*h)) out.push_back(s);
        return out;
    }
    // A slot filled as the choice would: the record is also the match's chosen one of its type.
    void Fill(SlotController& slot, AbilityType type, int level = 1) {
        AbilityPtr record = AbilityHelpers::GetAbilityData(type, level);
        slot.SetAbility(record);
        manager().SetChosenAbilty(record);
    }
    // The shown offer cards' abilities (hero cards give null).
    std::vector<AbilityPtr> ShownOffers() {
        std::vector<AbilityPtr> out;
        for (const auto& h : manager().GetAbilityItemControllers())
            if (h && Shown(*h)) out.push_back(h->GetCurrentAbility());
        return out;
    }
    int ShownHeroCards() {
        int n = 0;
        for (const auto& h : manager().GetAbilityItemControllers())
            if (h && Shown(*h) && !h->GetCurrentAbility() && h->GetCurrentHero()) ++n;
        return n;
    }
};

}  // namespace choice_testing
