// Health bars: whole-number health (truncation, heal cap, zero maximum), dying callbacks, hiding,
// the fills' geometry with the trailing back fill, and the drawing-order shift.
#include <gtest/gtest.h>

#include <vector>

#include "MonsterTestScene.h"

namespace {

using battle_testing::BattleTest;
using platform::Vector3;

class HealthBarTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        platform::Scene::ConstructionScope scope(scene());
        owner = Make("owner");
        bar = battle_testing::BuildHealthBar(&owner->transform());
    }

    // The bar scales and moves the parent of each fill sprite, not the sprite itself, so the
    // geometry is read from there.
    platform::Transform& FrontPart() { return *bar->fill->transform().parent(); }
    platform::Transform& BackPart() { return *bar->fillBack->transform().parent(); }
    bool Shown() { return bar->content->gameObject()->activeSelf(); }

    platform::GameObject* owner = nullptr;
    HealthBarController* bar = nullptr;
};

TEST_F(HealthBarTest, HitsAreTruncatedAndEveryHitAtZeroCallsOnDie) {
    bar->SetHealthMax(30, true);
    int deaths = 0;
    const auto onDie = [&] { ++deaths; };
    struct Hit {
        float damage;
        float health;
        int deaths;
    };
    // The damage loses its fraction before it is subtracted: 30 - 12 = 18, where cutting the
    // result of 30 - 12.7 would give 17. The third hit stops at 0 instead of going to -6. A hit of
    // 0.5 takes nothing off, yet it still calls onDie because the health is at zero.
    const std::vector<Hit> hits = {{12.7f, 18, 0}, {12.7f, 6, 0}, {12.7f, 0, 1}, {0.5f, 0, 2}, {3, 0, 3}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << "hit of " << hit.damage << " expecting " << hit.health);
        bar->TakeDamage(hit.damage, onDie);
        EXPECT_EQ(bar->GetCurrentHealth(), hit.health);
        EXPECT_EQ(deaths, hit.deaths);
    }
    EXPECT_FALSE(Shown());
}

TEST_F(HealthBarTest, HealIsTruncatedAndCappedAtTheMaximum) {
    struct Case {
        float damage, heal, expected;
    };
    // In order: 90 + 40 is capped at 100, 7.9 heals 7, 0.99 heals nothing, and the last case heals
    // from zero, where the bar has hidden itself and has to show again.
    for (const Case& c : std::vector<Case>{{10, 40, 100}, {10, 7.9f, 97}, {50, 0.99f, 50}, {100, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << " heal " << c.heal);
        bar->SetHealthMax(100, true);
        bar->TakeDamage(c.damage);
        bar->Heal(c.heal);
        EXPECT_EQ(bar->GetCurrentHealth(), c.expected);
        EXPECT_TRUE(Shown());
    }
}

TEST_F(HealthBarTest, HiddenBeforeTheFirstHitAndShownByIt) {
    Step();  // the bar's first frame hides it
    EXPECT_FALSE(Shown());
    bar->SetHealthMax(30, true);
    bar->TakeDamage(1);
    EXPECT_TRUE(Shown());
}

TEST_F(HealthBarTest, WithCanHideOffTheBarStaysVisibleAtZero) {
    // Set before the bar's first frame, since that frame is when it would otherwise hide.
    bar->canHide = false;
    Step();
    EXPECT_TRUE(Shown());
    bar->SetHealthMax(10, true);
    int deaths = 0;
    bar->TakeDamage(25, [&] { ++deaths; });
    EXPECT_EQ(bar->GetCurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Shown());
}

TEST_F(HealthBarTest, FrontFillJumpsAndBackFillFollowsAQuarterSecondLater) {
    bar->SetHealthMax(200, true);
    // Without this wait the back fill's delayed move from the first redraw could mix with the one
    // being measured.
    Step(40);  // the full-health redraw has settled
    bar->TakeDamage(150);  // a quarter left: drawn at x = 0.64 * 0.25 - 0.64
    // A full bar sits at x = 0 and an empty one would sit at -0.64; with 50 of 200 left it is at
    // 0.16 - 0.64 = -0.48, with no delay for the front fill.
    EXPECT_NEAR(FrontPart().localPosition().x, -0.48f, 1e-6);
    EXPECT_EQ(FrontPart().localScale(), Vector3(0.25f, 1, 1));

    Step(15);  // 0.234 s: the back fill has not moved yet
    EXPECT_FLOAT_EQ(BackPart().localScale().x, 1.f);
    EXPECT_NEAR(BackPart().localPosition().x, 0.f, 1e-6);
    Step(8);  // 0.36 s: on its way
    EXPECT_LT(BackPart().localScale().x, 1.f);
    EXPECT_GT(BackPart().localScale().x, 0.25f);
    Step(10);  // past 0.5 s: arrived
    EXPECT_NEAR(BackPart().localScale().x, 0.25f, 1e-6);
    EXPECT_NEAR(BackPart().localPosition().x, -0.48f, 1e-6);
}

TEST_F(HealthBarTest, AZeroMaximumNeverRedraws) {
    // A width no redraw would produce here, so any redraw, which would also have to divide by the
    // zero maximum, shows up as a change.
    FrontPart().SetLocalScale({0.7f, 1, 1});
    bar->TakeDamage(5);
    bar->Heal(5);
    bar->RefreshUI();
    EXPECT_EQ(FrontPart().localScale(), Vector3(0.7f, 1, 1));
    EXPECT_EQ(bar->GetHealthMax(), 0);
    EXPECT_EQ(bar->GetCurrentHealth(), 0);
}

TEST_F(HealthBarTest, SetHealthMaxKeepsTheTruncatedFractionUnlessForcedFull) {
    struct Case {
        float max, damage, newMax;
        bool force;
        float expected;
    };
    // The new health is the old share of the new maximum, with the fraction cut off: 29 of 100
    // becomes 14.5 of 50, so 14, and 1 of 3 becomes 33 of 100. A maximum of 100.9 counts as 100.
    // With force the old share is ignored and the bar is full.
    const std::vector<Case> cases = {
        {100, 50, 30, false, 15},   {100, 71, 100.9f, false, 29}, {100, 71, 50, false, 14},
        {100, 90, 300, true, 300},  {3, 2, 100, false, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " - " << c.damage << " -> max " << c.newMax);
        bar->SetHealthMax(c.max, true);
        bar->TakeDamage(c.damage);
        bar->SetHealthMax(c.newMax, c.force);
        EXPECT_EQ(bar->GetHealthMax(), static_cast<float>(static_cast<int>(c.newMax)));
        EXPECT_EQ(bar->GetCurrentHealth(), c.expected);
    }
}

TEST_F(HealthBarTest, OrderLayerShiftsOnlyActiveSpriteRenderers) {
    // Switched off before the shift, so its drawing order must stay at the value it was built
    // with, while the active fill has 4996 added to its own.
    bar->fillBack->gameObject()->SetActive(false);
    bar->SetOrderLayer(4996);
    EXPECT_EQ(bar->fill->sortingOrder, battle_testing::kFillOrder + 4996);
    EXPECT_EQ(bar->fillBack->sortingOrder, battle_testing::kFillBackOrder);
}

}  // namespace
