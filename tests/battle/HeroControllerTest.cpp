// A hero's sweep on the real templates (slot order and moments, the indicator, pause and resume,
// the match state), its volleys (the slot's list, the assassin's extra shot, multishot fans, no
// target), its health with the bought upgrade, leaving the cart at zero, and the monsters'
// strikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "HeroTestScene.h"
#include "battle/HealthBarController.h"
#include "platform/core/Time.h"

namespace {

using battle_testing::HeroBattleTest;
using battle_testing::kFrame;
using platform::Vector3;

struct Lighting {
    int slot;
    double at;  // seconds after the sweep began
};

// Adds frame-by-frame recording to the hero battle. A test calls Begin, passes the time it returns
// to Sweep, and gets back the slots that lit, timed from that moment.
class HeroTest : public HeroBattleTest {
protected:
    // Frame by frame for `seconds`: each slot switching on, and the shots each frame made.
    std::vector<Lighting> Sweep(HeroController& hero, double seconds, double since,
                                std::vector<std::vector<AbilityListPtr>>* volleys = nullptr) {
        std::vector<Lighting> out;
        // Starting from the present state means a slot already lit when the call is made is not
        // reported; only a change from off to on counts.
        std::vector<bool> was(4);
        for (int i = 0; i < 4; ++i) was[i] = Slot(hero, i).IsEnabled();
        // Adding 0.5 before the cast rounds to the nearest whole frame. A quotient of 59.9999
        // would otherwise be cut to 59 and lose the last frame.
        for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5); ++f) {
            Step();
            for (int i = 0; i < 4; ++i) {
                const bool on = Slot(hero, i).IsEnabled();
                if (on && !was[i]) out.push_back({i, platform::Time::timeAsDouble() - since});
                was[i] = on;
            }
            if (volleys) {
                // A shot stays in the scene for several frames, so only the first sighting, when
                // the insert into _seen succeeds, is recorded. Frames without a new shot add no
                // entry, so volleys holds one entry per firing frame, in time order.
                std::vector<AbilityListPtr> fresh;  // the list of each shot made this frame
                for (ProjectileController* p : Shots())
                    if (_seen.insert(platform::Handle<ProjectileController>(p)).second)
                        fresh.push_back(p->GetAbilities());
                if (!fresh.empty()) volleys->push_back(fresh);
            }
        }
        return out;
    }

    // Starts the sweep now; returns the time it began.
    double Begin(HeroController& hero) {
        // The clock is read with no frame in between, so the returned time is the zero point of
        // the new cycle.
        hero.ResumeCooldown();
        return platform::Time::timeAsDouble();
    }

    // Shots already reported. It lives as long as the test's fixture, so a second Sweep in the
    // same test does not report the first one's shots again.
    std::set<platform::Handle<ProjectileController>> _seen;
};

TEST_F(HeroTest, EveryTemplateLightsItsSlotsOncePerCycleInIndexOrderAtEvenMoments) {
    cart->swayAmount = 0;
    for (HeroType type : {HeroType::ARCHER, HeroType::SOLDIER, HeroType::MAGE, HeroType::ASSASSIN, HeroType::VIKING}) {
        cart->ClearHeroes();
        HeroController& hero = AddHero(type);
        SCOPED_TRACE(hero.GetCurrentHero().GetHeroName());
        Step();
        ASSERT_EQ(hero.GetSlotControllers().size(), 4u);
        const double cooldown = hero.GetCurrentHero().cooldown;
        const double since = Begin(hero);
        // The extra half frame, with the rounding in Sweep, carries the run just past the end of
        // the second cycle. Slot 0 is not due again until an eighth of a cycle later, so the count
        // stays at two cycles of four.
        const std::vector<Lighting> lit = Sweep(hero, 2 * cooldown + 0.5 * kFrame, since);
        ASSERT_EQ(lit.size(), 8u);
        for (std::size_t k = 0; k < lit.size(); ++k) {
            EXPECT_EQ(lit[k].slot, int(k % 4));
            // Slot i lights at (2i + 1) / 8 of the cycle: the first frame at or past it.
            const double due = (double(k / 4) + (2.0 * double(k % 4) + 1) / 8.0) * cooldown;
            // Lighting 5, for example, is slot 1 of the second cycle: 1 + 3/8, so it is due at
            // 1.375 cooldowns. It may come up to one frame late but not early; 1e-4 absorbs
            // rounding of the clock.
            EXPECT_GE(lit[k].at, due - 1e-4) << "lighting " << k;
            EXPECT_LT(lit[k].at, due + kFrame + 1e-4) << "lighting " << k;
        }
        // One slot lit at a time.
        int on = 0;
        // The run stops just after the cycle has turned and before slot 0 is due, so this also
        // demands that a slot stays lit across the turn.
        for (const auto& s : hero.GetSlotControllers()) on += s->IsEnabled();
        EXPECT_EQ(on, 1);
    }
}

TEST_F(HeroTest, BoughtAttackSpeedStagesShortenTheSweep) {
    EXPECT_FLOAT_EQ(HeroController::SweepCycle(1.4f, 0), 1.4f);
    // Fourteen stages divide the cooldown by 1.28, so 1.4 seconds become 1.09375.
    EXPECT_FLOAT_EQ(HeroController::SweepCycle(1.4f, 14), 1.4f / 1.28f);
    EXPECT_FLOAT_EQ(HeroController::SweepCycle(1.4f, -5), 1.4f) << "a damaged count slows nothing";

    // Stored before the hero is added, so the hero finds the bought stages whenever it reads them.
    ProfileDatabase::SetUpgradeAttackSpeed(14);
    cart->swayAmount = 0;
    HeroController& hero = AddHero(HeroType::ARCHER);
    Step();
    const double cycle = hero.GetCurrentHero().cooldown / 1.28;
    // The argument Begin(hero) runs before Sweep takes its first step. The window is 1 / 1.28,
    // about 0.78 of the plain cooldown; at the unshortened pace slot 3 would be due at 0.875 and
    // only three slots would light.
    const std::vector<Lighting> lit = Sweep(hero, cycle + 0.5 * kFrame, Begin(hero));
    ASSERT_EQ(lit.size(), 4u) << "the whole row fires within the shorter cycle";
    EXPECT_NEAR(lit[3].at, 7.0 / 8.0 * cycle, kFrame + 1e-4);
}

TEST_F(HeroTest, TheIndicatorGrowsAndMovesWithTheSweep) {
    HeroController& hero = AddHero(HeroType::ASSASSIN);
    const double cooldown = hero.GetCurrentHero().cooldown;
    const double since = Begin(hero);
    // The counter moves by the same 13 frames as the step, which gives twelve samples at different
    // points of the sweep rather than a check of every frame.
    for (int f = 0; f < 150; f += 13) {
        Step(13);
        // The remainder after whole cycles, as a share of the cooldown, runs from 0 up to but not
        // including 1. At half a cycle the height is 12.5 and z is -26; at the turn both fall back
        // to 0 and -34.
        const float a = float(std::fmod(platform::Time::timeAsDouble() - since, cooldown) / cooldown);
        EXPECT_NEAR(hero.fadeModel->localScale().y, 25.f * a, 1e-3f);
        EXPECT_NEAR(hero.fadeModel->localPosition().z, 16.f * a - 34.f, 1e-3f);
        EXPECT_TRUE(hero.fadeModel->gameObject()->activeSelf());
    }
}

TEST_F(HeroTest, APauseStopsTheSweepAndResumeStartsTheCycleOver) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    Step();
    const double cooldown = hero.GetCurrentHero().cooldown;
    Begin(hero);
    // Slot 2 is due at 0.625 of the cycle and slot 3 at 0.875, so 0.7 falls between them.
    StepSeconds(0.7 * cooldown);  // slot 2 is lit
    ASSERT_TRUE(Slot(hero, 2).IsEnabled());

    hero.PauseCooldown();
    // Taken after the pause, to compare with the scale once a whole cooldown has gone by. The
    // start time passed to Sweep there is 0 because no lighting is expected.
    const Vector3 scale = hero.fadeModel->localScale();
    EXPECT_FALSE(hero.fadeModel->gameObject()->activeSelf());
    for (const auto& s : hero.GetSlotControllers()) EXPECT_FALSE(s->IsEnabled());
    EXPECT_TRUE(Sweep(hero, cooldown, 0).empty()) << "nothing lights while paused";
    EXPECT_EQ(hero.fadeModel->localScale(), scale);

    const double since = Begin(hero);
    EXPECT_TRUE(hero.fadeModel->gameObject()->activeSelf());
    // Half a cycle covers slot 0 at 0.125 and slot 1 at 0.375 but not slot 2 at 0.625. Had the
    // cycle gone on from 0.7, slot 3 would have been the first to light.
    const std::vector<Lighting> lit = Sweep(hero, 0.5 * cooldown, since);
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0].slot, 0);
    EXPECT_GE(lit[0].at, cooldown / 8 - 1e-4) << "not at once";
    EXPECT_EQ(lit[1].slot, 1);
}

TEST_F(HeroTest, TheSweepRunsOnlyDuringAMatch) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    // Set once the hero stands on the cart, so the state alone holds the sweep back: two cycles in
    // a match would give eight lightings.
    DataState::gameState = GameState::MAIN_MENU;
    Begin(hero);
    EXPECT_TRUE(Sweep(hero, 2.0 * hero.GetCurrentHero().cooldown, 0).empty());
    EXPECT_EQ(hero.fadeModel->localScale().y, 0.f);
}

TEST_F(HeroTest, ALitSlotFiresItsComboListAndTheAssassinsRearSlotAddsARapidShot) {
    struct Case {
        HeroType hero;
        std::vector<int> filled;          // slots given frost (0), fire (1), ... by index
        std::vector<int> expectedVolleys;  // firing slot of each volley in one cycle; -1 the extra shot
    };
    // An empty slot lights but throws nothing. The assassin makes its extra shot once a cycle even
    // with no slot filled; with slots 0 and 3 filled it comes after slot 0's shot and before slot
    // 3's.
    const std::vector<Case> cases = {
        {HeroType::ARCHER, {1}, {1}},
        {HeroType::ARCHER, {}, {}},
        {HeroType::ASSASSIN, {}, {-1}},
        {HeroType::ASSASSIN, {0, 3}, {0, -1, 3}},
        {HeroType::VIKING, {3}, {3}},
    };
    // Indexed by slot, so two filled slots never hold the same ability. None of them is rapid
    // fire, which keeps the extra shot recognisable below.
    const AbilityType kinds[] = {AbilityType::FROST, AbilityType::FIRE, AbilityType::KNOCKBACK, AbilityType::LIFESTEAL};
    cart->swayAmount = 0;
    for (const Case& c : cases) {
        cart->ClearHeroes();
        // The previous case's monster has to go, or the new hero could aim at it instead of this
        // case's target.
        for (MonsterController* m : Monsters()) platform::Destroy(m->gameObject());
        Step();
        HeroController& hero = AddHero(c.hero);
        SCOPED_TRACE(testing::Message() << hero.GetCurrentHero().GetHeroName() << " with " << c.filled.size()
                                        << " filled slots");
        for (int i : c.filled) Slot(hero, i).SetAbility(Ab(kinds[i], 2));
        // Runs after the last slot is filled, because a slot's combo list also depends on its
        // neighbours.
        cart->RefreshAllCombosAndLinks();
        // The large health keeps the target alive for the whole cycle, so there is something to
        // aim at whenever a slot fires.
        MonsterController& target = RealMonster({0, 0, 90}, 100000);
        Step();
        target.StopMove();

        const double cooldown = hero.GetCurrentHero().cooldown;
        std::vector<std::vector<AbilityListPtr>> volleys;
        const double since = Begin(hero);
        const std::vector<Lighting> lit = Sweep(hero, cooldown, since, &volleys);
        ASSERT_EQ(lit.size(), 4u);

        // Lay the shots out as the slots fired them.
        std::vector<int> firing;
        for (const auto& volley : volleys) {
            for (const AbilityListPtr& list : volley) {
                ASSERT_FALSE(list->empty());
                // The extra shot is known by its contents, a single rapid-fire entry. On another
                // hero such a shot falls through to the slot search and fails there.
                const bool rapidOnly = list->size() == 1 && (*list)[0]->abilityType == AbilityType::RAPID_FIRE;
                if (c.hero == HeroType::ASSASSIN && rapidOnly) {
                    EXPECT_EQ((*list)[0]->upgradeLevel, 1);
                    EXPECT_NE(list, Slot(hero, 3).GetComboAbilities()) << "a fresh list, not the slot's";
                    firing.push_back(-1);
                    continue;
                }
                // Comparing shared pointers compares addresses, so a copy with equal contents does
                // not match. Slots without an ability are left out of the search.
                int from = -1;
                for (int i = 0; i < 4; ++i)
                    if (Slot(hero, i).GetCurrentAbility() && list == Slot(hero, i).GetComboAbilities()) from = i;
                EXPECT_NE(from, -1) << "a shot carries its slot's own combo list";
                firing.push_back(from);
            }
        }
        EXPECT_EQ(firing, c.expectedVolleys);
        if (!c.expectedVolleys.empty()) {
            EXPECT_EQ(hero.GetTarget(), &target.transform());
        }
    }
}

TEST_F(HeroTest, WithoutAMonsterNoShotIsThrownAndTheAimStays) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    Slot(hero, 0).SetAbility(Ab(AbilityType::FIRE));
    cart->RefreshAllCombosAndLinks();
    Step();
    const platform::Quaternion aim = hero.weapon->localRotation();
    // Thrown directly first, then through a whole cycle with slot 0 filled, so both ways to a shot
    // are tried without a target.
    hero.ThrowProjectile(Slot(hero, 0).GetComboAbilities());
    Begin(hero);
    StepSeconds(hero.GetCurrentHero().cooldown);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(hero.GetTarget(), nullptr);
    EXPECT_EQ(hero.weapon->localRotation(), aim);
}

TEST_F(HeroTest, MultishotFansTheVolleyOutSideways) {
    struct Case {
        AbilityListPtr list;
        std::vector<float> offsets;
    };
    // Level n gives n + 1 shots, 1.5 apart and centred on the aim: level 2 gives three, at -1.5, 0
    // and 1.5. Six is the most, so levels 5 and 9 fan alike. The multishot entry need not come
    // first in the list.
    const std::vector<Case> cases = {
        {List({Ab(AbilityType::FIRE)}), {0.f}},
        {List({Ab(AbilityType::MULTISHOT, 1)}), {-0.75f, 0.75f}},
        {List({Ab(AbilityType::MULTISHOT, 2)}), {-1.5f, 0.f, 1.5f}},
        {List({Ab(AbilityType::ELECTRIC), Ab(AbilityType::MULTISHOT, 3)}), {-2.25f, -0.75f, 0.75f, 2.25f}},
        {List({Ab(AbilityType::MULTISHOT, 5)}), {-3.75f, -2.25f, -0.75f, 0.75f, 2.25f, 3.75f}},
        {List({Ab(AbilityType::MULTISHOT, 9)}), {-3.75f, -2.25f, -0.75f, 0.75f, 2.25f, 3.75f}},
    };
    HeroController& hero = AddHero(HeroType::MAGE);
    // About 73 units from the origin against about 124 for the second monster, which is there to
    // be passed over.
    MonsterController& nearest = RealMonster({20, 0, 70}, 100000);
    RealMonster({-30, 0, 120}, 100000);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offsets.size() << " shots expected");
        for (ProjectileController* p : Shots()) platform::Destroy(p->gameObject());
        Step();
        // Measured anew for each case right before the throw, as neither the cart nor the monster
        // is held still in this test.
        const Vector3 start = hero.projectileStartPoint->position();
        const Vector3 dir = glm::normalize(nearest.transform().position() - start);
        const Vector3 side = glm::cross(Vector3(0, 1, 0), dir);
        hero.ThrowProjectile(c.list);
        EXPECT_EQ(hero.GetTarget(), &nearest.transform()) << "aimed at the monster nearest the hero";
        std::vector<float> offsets;
        // No frame runs between the throw and this loop, so the shots are still at the places
        // where they were made.
        for (ProjectileController* shot : Shots()) {
            const Vector3 d = shot->transform().position() - start;
            EXPECT_NEAR(glm::length(d - side * glm::dot(d, side)), 0.f, 1e-4f) << "on the sideways line";
            // Dividing by the squared length of side gives the offset in multiples of side,
            // whatever its length.
            offsets.push_back(glm::dot(d, side) / glm::dot(side, side));
            EXPECT_EQ(shot->GetAbilities(), c.list) << "the volley shares one list";
        }
        // The order in which the scene lists the shots does not matter; the expected offsets are
        // in ascending order.
        std::sort(offsets.begin(), offsets.end());
        ASSERT_EQ(offsets.size(), c.offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], c.offsets[i], 1e-4f);
    }
}

TEST_F(HeroTest, HealthIsAHundredPlusTheUpgradeAndZeroTakesTheHeroOffTheCart) {
    ProfileDatabase::SetUpgradeHealth(20);
    HeroController& archer = AddHero(HeroType::ARCHER);
    HeroController& mage = AddHero(HeroType::MAGE);
    Step();
    HealthBarController* bar = archer.GetHealthBarController();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetHealthMax(), 120.f);
    EXPECT_EQ(bar->GetCurrentHealth(), 120.f);

    archer.TakeDamage(10);
    EXPECT_EQ(bar->GetCurrentHealth(), 110.f);
    EXPECT_NE(scene().FindByName("HitHero"), nullptr);

    // Exactly the health that remains after the first hit (120 - 10), so this tests the boundary:
    // reaching zero is enough.
    archer.TakeDamage(110);
    ASSERT_EQ(cart->GetHeroControllers().size(), 1u) << "off the cart at once";
    EXPECT_EQ(cart->GetHeroControllers()[0].get(), &mage);
    // With one hero left, the row closes up and the mage stands in the middle.
    EXPECT_FLOAT_EQ(mage.transform().localPosition().x, 0.f);
    EXPECT_EQ(Haptics("Failure"), 0) << "one hero is left";
    // The cart's list shrinks within the call; the hero's object is looked for only after a
    // further frame.
    Step();
    EXPECT_EQ(scene().FindObjectsOfType<HeroController>().size(), 1u);
}

TEST_F(HeroTest, AMonsterAtTheCartStrikesTheNearestHeroUnlessPaused) {
    ProfileDatabase::SetUpgradeHealth(0);
    cart->swayAmount = 0;
    HeroController& left = AddHero(HeroType::ARCHER);
    HeroController& right = AddHero(HeroType::MAGE);
    StepSeconds(2);          // game time beyond the strike interval: the first strike is due at once
    RealMonster({4, 0, 2});  // at the cart already, nearer the right-hand hero
    // Strikes fall at about 0 and 1 second, and a third would need 2. Two strikes of 10 bring the
    // right-hand hero from 100 to 80.
    StepSeconds(1.5);        // the second strike a second later
    EXPECT_EQ(right.GetHealthBarController()->GetCurrentHealth(), 80.f);
    EXPECT_EQ(left.GetHealthBarController()->GetCurrentHealth(), 100.f);
    EXPECT_EQ(Haptics("LightImpact"), 2);

    gameManager->PauseGame();
    // Long enough for about three more strikes if the pause did not hold them back.
    StepSeconds(3);
    EXPECT_EQ(right.GetHealthBarController()->GetCurrentHealth(), 80.f);
    EXPECT_EQ(Haptics("LightImpact"), 2);
}

}  // namespace
