// Shots: damage, speed and counts from the card, the upgrade, the trait and the list; what a hit
// accepts and when it ends the shot (plain, piercing, bouncing); hits at any frame rate; the
// lifetime; and each ability's effect on the monsters (burn, slow, knockback, explosion, chained
// lightning, lifesteal).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HeroTestScene.h"
#include "battle/BurnEffect.h"
#include "battle/ElectricalArc.h"
#include "battle/PhysicsLayers.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TrailRenderer.h"

namespace {

using battle_testing::HeroBattleTest;
using battle_testing::kFrame;
using platform::Vector3;

// Walks the list and stops at the first entry of the given type; an empty list gives false. The
// list pointer is dereferenced without a check, so it must not be null.
bool ProjectileTestHas(const AbilityListPtr& list, AbilityType type) {
    for (const auto& a : *list)
        if (a->abilityType == type) return true;
    return false;
}

// Also serves as the mark of an unhurt monster: tests compare health with this value, and anything
// below it counts as a hit.
constexpr float kTough = 100000;  // monsters that survive every shot of a test
// SetUp stores this in the profile and Base adds it back in, so both sides of the damage checks
// move together when it changes.
constexpr int kAttackUpgrade = 37;

// Fixture for single shots at monsters that stand still. It fixes the attack upgrade to a known
// value, predicts the initial damage from it, and finds random seeds that force a trait to fire or
// to stay quiet.
class ProjectileTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        ProfileDatabase::SetUpgradeAttackDamage(kAttackUpgrade);
        // Must follow the base SetUp, since the battle fixture leaves the state at IN_GAME. A test
        // that needs walking monsters sets IN_GAME again before it places them.
        DataState::gameState = GameState::MAIN_MENU;  // monsters stand where they are put, sweeps rest
    }

    // The shot's damage before any pre-effect: card + 3 x first level + upgrade - 3.
    static float Base(const HeroController& hero, int firstLevel) {
        // With no ability the level is 0 and the result is the card's damage + 34; with a first
        // ability of level 2 it is the card's damage + 6 + 34. Levels of later abilities do not
        // count.
        return float(hero.GetCurrentHero().damage + 3 * firstLevel + kAttackUpgrade - 3);
    }

    // Monsters that have had their first frame.
    std::vector<MonsterController*> Place(const std::vector<Vector3>& at) {
        // The result keeps the order of the positions, so tests can address a monster by its index
        // in the list they passed.
        std::vector<MonsterController*> out;
        for (const Vector3& p : at) out.push_back(&RealMonster(p, kTough));
        Step();
        return out;
    }

    // Arcs already marked for destruction can still be found in the scene, so they are left out;
    // the negated flag adds 1 for an arc that is still alive.
    int Arcs() {
        int n = 0;
        for (ElectricalArc* a : scene().FindObjectsOfType<ElectricalArc>()) n += !a->gameObject()->isDestroying();
        return n;
    }

    // A uniform draw after seeding, as the trait will see it.
    static float Draw(std::uint64_t seed) {
        // Reseeds the shared generator and uses up its first value. Code that wants the same draw
        // has to seed again afterwards.
        platform::Random::InitState(seed);
        return platform::Random::value();
    }
    // A seed whose first draw is below (or not below) the threshold.
    static std::uint64_t SeedWhere(float threshold, bool below) {
        // One comparison serves both sides: with below = false it accepts a draw at or above the
        // threshold. The search leaves the generator advanced, which is why callers pass the
        // result to InitState.
        for (std::uint64_t seed = 1; seed < 10000; ++seed)
            if ((Draw(seed) < threshold) == below) return seed;
        // Marks the test as failed but does not stop it, so a seed of 0 still goes back to the
        // caller.
        ADD_FAILURE() << "no seed found";
        return 0;
    }
};

// Runs a table of hero and ability list pairs, shoots once for each row and compares the shot's
// numbers right after launch, before any frame moves it.
TEST_F(ProjectileTest, DamageSpeedAndCountsComeFromTheCardTheUpgradeAndTheList) {
    using T = AbilityType;
    struct Case {
        HeroType hero;
        AbilityListPtr list;
        // Kept as a function because the base depends on the row's hero and first level, which are
        // known only inside the loop.
        std::function<float(float)> damage;  // from the base damage
        float speed;
        int pierce, bounce;
        bool trail;
    };
    const float v = ProjectileController::INITIAL_SPEED;
    // The multipliers grow with the level: double damage gives 2.1, 2.2 and 2.3 at levels 1 to 3,
    // rapid fire gives 1.6 at level 1 and 1.9 at level 4. Piercing and bouncing counts equal the
    // level. Explosive, bouncing and electric divide the damage by 1.5.
    const std::vector<Case> cases = {
        {HeroType::ARCHER, List({}), [](float b) { return b; }, v, 0, 0, true},
        {HeroType::ARCHER, List({Ab(T::FIRE, 2)}), [](float b) { return b; }, v, 0, 0, true},
        {HeroType::ARCHER, List({Ab(T::EXPLOSIVE, 3)}), [](float b) { return b / 1.5f; }, v, 0, 0, true},
        {HeroType::ARCHER, List({Ab(T::PIERCING, 4)}), [](float b) { return b; }, v, 4, 0, true},
        {HeroType::ARCHER, List({Ab(T::DOUBLE_DAMAGE, 3)}), [](float b) { return b * 2.3f; }, v, 0, 0, true},
        {HeroType::ARCHER, List({Ab(T::BOUNCING, 2)}), [](float b) { return b / 1.5f; }, v, 0, 2, true},
        {HeroType::ARCHER, List({Ab(T::ELECTRIC, 1)}), [](float b) { return b / 1.5f; }, v, 0, 0, false},
        {HeroType::ARCHER, List({Ab(T::RAPID_FIRE, 4)}), [](float b) { return b; }, v * 1.9f, 0, 0, true},
        // Each pre-effect starts from the initial damage: the last one that sets it wins.
        {HeroType::ARCHER, List({Ab(T::DOUBLE_DAMAGE, 1), Ab(T::EXPLOSIVE, 1)}), [](float b) { return b / 1.5f; }, v,
         0, 0, true},
        {HeroType::ARCHER, List({Ab(T::RAPID_FIRE, 1), Ab(T::DOUBLE_DAMAGE, 2)}), [](float b) { return b * 2.2f; },
         v * 1.6f, 0, 0, true},
        {HeroType::MAGE, List({Ab(T::FIRE, 1), Ab(T::FROST, 1)}), [](float b) { return b * 1.4f; }, v, 0, 0, true},
        {HeroType::MAGE, List({}), [](float b) { return b; }, v, 0, 0, true},
        {HeroType::MAGE, List({Ab(T::DOUBLE_DAMAGE, 1)}), [](float b) { return b * 2.1f; }, v, 0, 0, true},
    };
    for (const Case& c : cases) {
        // The previous row's hero goes first and a frame passes, so the new hero does not share
        // the cart with it.
        cart->ClearHeroes();
        Step();
        HeroController& hero = AddHero(c.hero);
        // front() on an empty vector is undefined, so an empty list is handled apart and counts as
        // level 0.
        const int firstLevel = c.list->empty() ? 0 : c.list->front()->upgradeLevel;
        SCOPED_TRACE(testing::Message() << hero.GetCurrentHero().GetHeroName() << " with "
                                        << (c.list->empty() ? std::string("nothing") : c.list->front()->name)
                                        << " first, " << c.list->size() << " abilities");
        // The direction has a vertical part on purpose. The velocity checks below expect y = 0 and
        // the full speed along z; normalizing without flattening would leave only 2 / sqrt(4.25),
        // about 0.97 of the speed, on z.
        ProjectileController& shot = Shoot(&hero, c.list, {0, 0, 0}, {0, 0.5f, 2});
        // The initial damage stays free of the multipliers, which show up in GetDamage alone.
        EXPECT_FLOAT_EQ(shot.GetInitialDamage(), Base(hero, firstLevel));
        EXPECT_NEAR(shot.GetDamage(), c.damage(Base(hero, firstLevel)), 1e-3f);
        EXPECT_FLOAT_EQ(shot.GetSpeed(), c.speed);
        EXPECT_EQ(shot.GetPiercingCount(), c.pierce);
        EXPECT_EQ(shot.GetBouncingCount(), c.bounce);
        // The argument includes inactive children. Without it the electric row, whose trail is
        // switched off, would find no trail at all.
        auto* trail = shot.gameObject()->GetComponentInChildren<platform::TrailRenderer>(true);
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->gameObject()->activeSelf(), c.trail);
        // Level flight along the direction, at the shot's speed.
        const Vector3 velocity = shot.gameObject()->GetComponent<platform::Rigidbody>()->velocity;
        EXPECT_NEAR(velocity.x, 0.f, 1e-4f);
        EXPECT_NEAR(velocity.y, 0.f, 1e-4f);
        EXPECT_NEAR(velocity.z, c.speed, 1e-3f);
        platform::Destroy(shot.gameObject());
    }
}

// Forces each trait both ways by seeding the generator just before SetData, where the trait draws
// its number.
TEST_F(ProjectileTest, TheSoldierSometimesDoublesAndTheVikingSometimesPierces) {
    HeroController& soldier = AddHero(HeroType::SOLDIER);
    HeroController& viking = AddHero(HeroType::VIKING);
    for (bool lucky : {true, false}) {
        SCOPED_TRACE(lucky ? "lucky draw" : "plain draw");
        const float base = Base(soldier, 1);
        ProjectileController& s1 = Spawn(&soldier);
        // Seeded after Spawn, so nothing done while building the shot can use up the chosen draw.
        // The soldier's seeds lie on either side of 0.3, the viking's on either side of 0.2.
        platform::Random::InitState(SeedWhere(0.3f, lucky));
        s1.SetData(List({Ab(AbilityType::FIRE)}), {0, 0, 1}, &soldier);
        EXPECT_FLOAT_EQ(s1.GetDamage(), lucky ? 2 * base : base);

        // The viking's piercing goes onto the list the volley shares, once.
        const AbilityListPtr shared = List({Ab(AbilityType::FROST)});
        ProjectileController& v1 = Spawn(&viking);
        platform::Random::InitState(SeedWhere(0.2f, lucky));
        v1.SetData(shared, {0, 0, 1}, &viking);
        // Compares pointers, not contents: the shot has to hold the caller's own list, or the
        // piercing added by one shot would not be seen by the rest of the volley.
        EXPECT_EQ(v1.GetAbilities(), shared);
        EXPECT_EQ(v1.GetPiercingCount(), lucky ? 1 : 0);
        // Stops the test on a wrong size, so that back() below really is the added entry.
        ASSERT_EQ(shared->size(), lucky ? 2u : 1u);
        if (lucky) {
            EXPECT_EQ(shared->back()->abilityType, AbilityType::PIERCING);
            EXPECT_EQ(shared->back()->upgradeLevel, 1);
            // A second lucky shot on the same list finds the piercing from the first one and
            // leaves the size at 2.
            ProjectileController& v2 = Spawn(&viking);
            platform::Random::InitState(SeedWhere(0.2f, true));
            v2.SetData(shared, {0, 0, 1}, &viking);
            EXPECT_EQ(shared->size(), 2u) << "not added twice";
        }
        // A list that already pierces keeps its own level.
        const AbilityListPtr piercing = List({Ab(AbilityType::PIERCING, 3)});
        ProjectileController& v3 = Spawn(&viking);
        platform::Random::InitState(SeedWhere(0.2f, lucky));
        v3.SetData(piercing, {0, 0, 1}, &viking);
        EXPECT_EQ(piercing->size(), 1u);
        EXPECT_EQ(v3.GetPiercingCount(), 3);
    }
}

// Lines up monsters in front of one shot, with two decoys ahead of them, and counts how many lose
// health before the shot ends.
TEST_F(ProjectileTest, OnlyMonstersAreHitAndEachKindOfShotStopsWhenItShould) {
    struct Case {
        const char* name;
        AbilityListPtr list;
        int monstersInARow;
        int expectedHits;
    };
    // A piercing shot hits its count plus one: piercing 2 hits 3 of 5. With both abilities the
    // smaller count decides, so 1 and 3 give 2 hits in either order. With a single monster a
    // bounce has no next target and the shot ends there.
    const std::vector<Case> cases = {
        {"plain", List({Ab(AbilityType::FIRE)}), 3, 1},
        {"piercing 2", List({Ab(AbilityType::PIERCING, 2)}), 5, 3},
        {"bouncing alone", List({Ab(AbilityType::BOUNCING, 3)}), 1, 1},
        {"piercing 3 and bouncing 1", List({Ab(AbilityType::PIERCING, 3), Ab(AbilityType::BOUNCING, 1)}), 1, 1},
        {"piercing 1 runs out before bouncing 3", List({Ab(AbilityType::PIERCING, 1), Ab(AbilityType::BOUNCING, 3)}), 4,
         2},
        {"bouncing 1 runs out before piercing 3", List({Ab(AbilityType::BOUNCING, 1), Ab(AbilityType::PIERCING, 3)}), 4,
         2},
    };
    HeroController& hero = AddHero(HeroType::ARCHER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (MonsterController* m : Monsters()) platform::Destroy(m->gameObject());
        // In the way, and not monsters: the tag alone, and (where no bounce would turn to it) a
        // monster's body under another tag.
        platform::GameObject* tagOnly = Make("TagOnly");
        tagOnly->tag = "Monster";
        tagOnly->transform().SetPosition({0, 0, 8});
        auto& body = tagOnly->AddComponent<platform::SphereCollider>();
        body.isTrigger = true;
        body.radius = 3;
        // The decoy gets the real monsters' layer bits, so the contact is reported and the shot
        // itself has to refuse it. On another layer the check would prove nothing.
        body.categoryBits = Layers::Monster;
        body.maskBits = Layers::MonsterMask;
        MonsterController* untagged = nullptr;
        if (!ProjectileTestHas(c.list, AbilityType::BOUNCING)) {
            // The opposite decoy: a complete monster without the tag. It stands at z = 16, before
            // the row, so a shot that accepted it would lose a hit there.
            untagged = &RealMonster({0, 0, 16}, kTough);
            untagged->gameObject()->tag = "Untagged";
        }
        std::vector<Vector3> row;
        // Monsters stand 12 apart from z = 30, so five of them reach z = 78.
        for (int i = 0; i < c.monstersInARow; ++i) row.push_back({0, 0, 30.f + 12.f * float(i)});
        std::vector<MonsterController*> monsters = Place(row);
        ProjectileController& shot = Shoot(&hero, c.list, {0, 0, 0}, {0, 0, 1});
        // The handle turns false once the shot is destroyed, whereas the plain reference would
        // dangle.
        platform::Handle<ProjectileController> alive(&shot);
        // Shorter than the two second lifetime, so a shot that is gone by now was ended by a hit
        // and not by its age.
        StepSeconds(1.5);
        if (untagged) {
            EXPECT_EQ(Health(*untagged), kTough);
        }
        int hits = 0;
        for (MonsterController* m : monsters) hits += Health(*m) < kTough;
        EXPECT_EQ(hits, c.expectedHits);
        // Together with the exact count this proves that the first monsters of the row were hit
        // and none was skipped.
        for (int i = 0; i < c.expectedHits; ++i) EXPECT_LT(Health(*monsters[i]), kTough) << "in order, monster " << i;
        EXPECT_FALSE(alive) << "the shot ended at its last hit";
        // The cleanup at the top of the loop finds objects by MonsterController, which this decoy
        // lacks, so it is removed by hand.
        platform::Destroy(tagOnly);
        Step();
    }
}

TEST_F(ProjectileTest, ABounceTurnsTowardTheNextMonster) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    // From the first monster the second is about 25.3 away and the third 50. Neither stands on the
    // shot's line along x = 0, so only a turn can reach them.
    std::vector<MonsterController*> m = Place({{0, 0, 30}, {25, 0, 34}, {-40, 0, 60}});
    ProjectileController& shot = Shoot(&hero, List({Ab(AbilityType::BOUNCING, 1)}), {0, 0, 0}, {0, 0, 1});
    platform::Handle<ProjectileController> alive(&shot);
    StepSeconds(1.5);
    EXPECT_LT(Health(*m[0]), kTough);
    EXPECT_LT(Health(*m[1]), kTough) << "the nearest other monster";
    EXPECT_EQ(Health(*m[2]), kTough);
    EXPECT_FALSE(alive);
}

// Covers tunnelling and hit order: long frames and a fast shot must neither jump over a monster
// nor pick the wrong one of two.
TEST_F(ProjectileTest, EveryHerosShotHitsTheFirstMonsterInItsWayAtAnyFrameRate) {
    std::vector<HeroController*> heroes;
    for (HeroType type : {HeroType::ARCHER, HeroType::SOLDIER, HeroType::MAGE, HeroType::ASSASSIN, HeroType::VIKING})
        heroes.push_back(&AddHero(type));
    for (HeroController* hero : heroes) {
        for (int fps : {10, 30, 60}) {
            for (int rapid : {0, 10}) {
                SCOPED_TRACE(testing::Message() << hero->GetCurrentHero().GetHeroName() << ", " << fps
                                                << " fps, rapid fire " << rapid);
                for (MonsterController* m : Monsters()) platform::Destroy(m->gameObject());
                // Two monsters close behind each other: one step of the shot can cover both.
                std::vector<MonsterController*> m = Place({{0.5f, 0, 41}, {-0.5f, 0, 33}});
                AbilityListPtr list =
                    rapid ? List({Ab(AbilityType::RAPID_FIRE, rapid)}) : List({Ab(AbilityType::FROST)});
                ProjectileController& shot = Spawn(hero);
                platform::Random::InitState(SeedWhere(0.2f, false));  // a viking's axe that does not pierce
                shot.SetData(list, {0, 0, 1}, hero);
                platform::Handle<ProjectileController> alive(&shot);
                // Calls the frame loop directly because Step always uses 1/64 s. The loop covers
                // at most one second, well inside the shot's lifetime.
                for (int i = 0; i < fps && alive; ++i) platform::FrameLoop::Step(1.0 / fps);
                EXPECT_LT(Health(*m[1]), kTough) << "the nearer monster is hit";
                EXPECT_EQ(Health(*m[0]), kTough) << "the one behind is not";
                EXPECT_FALSE(alive);
            }
        }
    }
}

TEST_F(ProjectileTest, TheAssassinsShurikenSpinsHalfATurnEveryHalfSecond) {
    HeroController& assassin = AddHero(HeroType::ASSASSIN);
    ProjectileController& shot = Shoot(&assassin, List({}), {0, 0, 0}, {1, 0, 0});
    platform::Transform* picture = shot.transform().Find("Picture");
    ASSERT_NE(picture, nullptr);
    auto turnedFrom = [&](const Vector3& euler) {
        // The dot product of two unit quaternions is the cosine of half the angle between them.
        // The absolute value is needed because q and -q are the same rotation, and the cap at 1
        // keeps rounding from making acos return NaN. A dot of 0.7071 gives 2 x 45 = 90 degrees.
        const float d = std::min(1.f, std::abs(glm::dot(picture->localRotation(), platform::math::Euler(euler))));
        return glm::degrees(2 * std::acos(d));
    };
    Step();  // its first frame
    // Half a turn in half a second is 360 degrees per second, or 5.6 per frame, so a tolerance of
    // 6 allows for one frame of offset.
    EXPECT_LT(turnedFrom({90, 0, 0}), 6.f);
    StepSeconds(0.25);
    EXPECT_LT(turnedFrom({90, 0, 90}), 6.f);
    StepSeconds(0.25);
    // The angle is back at 0 here, not at 180: the half turn starts afresh instead of running on.
    EXPECT_LT(turnedFrom({90, 0, 0}), 6.f) << "and over again";
    StepSeconds(0.125);
    EXPECT_LT(turnedFrom({90, 0, 45}), 6.f);
}

TEST_F(ProjectileTest, AShotThatMeetsNothingIsGoneAfterTwoSeconds) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    ProjectileController& shot = Shoot(&hero, List({}), {0, 0, 0}, {1, 0, 0});
    platform::Handle<ProjectileController> alive(&shot);
    // Rounds to 122 frames, about 1.91 s; the next 13 frames bring the total to about 2.11 s, so
    // the two checks enclose the two second limit.
    StepSeconds(1.9);
    EXPECT_TRUE(alive);
    StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(ProjectileTest, FireBurnsFrostSlowsAndKnockbackPushes) {
    DataState::gameState = GameState::IN_GAME;  // walking monsters, for the speed changes
    HeroController& hero = AddHero(HeroType::ARCHER);
    // Three lanes 20 apart, one for each ability, so no shot touches another's monster.
    std::vector<MonsterController*> m = Place({{-20, 0, 60}, {0, 0, 60}, {20, 0, 60}});
    const float walk = m[0]->GetSpeed();
    ASSERT_GT(walk, 0.f);
    Shoot(&hero, List({Ab(AbilityType::FIRE, 2)}), {-20, 0, 40}, {0, 0, 1});
    Shoot(&hero, List({Ab(AbilityType::FROST, 3)}), {0, 0, 40}, {0, 0, 1});
    Shoot(&hero, List({Ab(AbilityType::KNOCKBACK, 2)}), {20, 0, 40}, {0, 0, 1});
    const double thrown = platform::Time::timeAsDouble();
    // Watches the burn and the slowdown. The knockback shot leaves with the same distance to
    // cover, and stopping at once matters because its push is over after a quarter second.
    auto hitsLanded = [&] { return m[0]->gameObject()->GetComponent<BurnEffect>() && m[1]->GetSpeed() != walk; };
    for (int i = 0; i < 60 && !hitsLanded(); ++i) Step();
    const double hit = platform::Time::timeAsDouble();
    ASSERT_LT(hit - thrown, 0.5);

    BurnEffect* burn = m[0]->gameObject()->GetComponent<BurnEffect>();
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->damage, 8);
    EXPECT_FLOAT_EQ(burn->duration, 3.f);
    EXPECT_FLOAT_EQ(m[1]->GetSpeed(), walk / 2) << "frost halves the speed";
    EXPECT_FLOAT_EQ(m[2]->GetSpeed(), -4.5f * walk) << "knockback 2 turns the walk back";

    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(m[2]->GetSpeed(), walk) << "the push lasts a quarter second";
    EXPECT_FLOAT_EQ(m[1]->GetSpeed(), walk / 2);
    // The waits round to 64 and 83 frames, about 2.30 s after the hit; the 19 frames that follow
    // make it about 2.59 s, past the 2.5 s limit.
    StepSeconds(1.3);  // 2.3 s after the hit: frost 3 lasts 2.5 s
    EXPECT_FLOAT_EQ(m[1]->GetSpeed(), walk / 2);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(m[1]->GetSpeed(), walk);
}

TEST_F(ProjectileTest, AnExplosionReachesTheMonstersAroundOnceAndDoesNotSpread) {
    struct Case {
        int level;
        float farMonster;  // distance of the third monster from the one hit
        bool farIsReached;
    };
    // The far monster at 17 is the one that tells the levels apart: out of reach at level 1,
    // within it at level 5.
    const std::vector<Case> cases = {{1, 20.f, false}, {1, 17.f, false}, {5, 17.f, true}};
    HeroController& hero = AddHero(HeroType::ARCHER);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "explosive " << c.level << ", far monster at " << c.farMonster);
        for (MonsterController* x : Monsters()) platform::Destroy(x->gameObject());
        // The hit one, a near one, a far one, and one near the near one (farther than the far one).
        std::vector<MonsterController*> m =
            Place({{0, 0, 30}, {-8, 0, 30}, {c.farMonster, 0, 30}, {-17.5f, 0, 30}});
        ProjectileController& shot =
            Shoot(&hero, List({Ab(AbilityType::EXPLOSIVE, c.level), Ab(AbilityType::FIRE, 1)}), {0, 0, 0}, {0, 0, 1});
        // Read before any frame runs, because the shot is destroyed when it hits.
        const float damage = shot.GetDamage();
        StepSeconds(0.5);
        // Health falls by the whole part of the damage: 50 / 1.5 = 33.3 costs 33. The half second
        // wait also has to end before a burn takes health, or this exact comparison would fail.
        EXPECT_FLOAT_EQ(Health(*m[0]), kTough - std::trunc(damage)) << "the monster hit is damaged once";
        EXPECT_FLOAT_EQ(Health(*m[1]), kTough - std::trunc(damage)) << "a monster in the blast, once";
        EXPECT_NE(m[1]->gameObject()->GetComponent<BurnEffect>(), nullptr) << "and the other abilities";
        EXPECT_EQ(Health(*m[2]) < kTough, c.farIsReached);
        // 9.5 from the near one: reached only by the blast itself, never by a second one.
        EXPECT_EQ(Health(*m[3]) < kTough, c.farIsReached) << "no explosion from the monsters reached";
    }
}

TEST_F(ProjectileTest, LightningChainsToTheMonstersNearestTheShot) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    // The hit one, then by distance from it: b, c, d.
    std::vector<MonsterController*> m = Place({{0, 0, 30}, {8, 0, 36}, {-14, 0, 36}, {0, 0, 60}});
    ProjectileController& shot =
        Shoot(&hero, List({Ab(AbilityType::ELECTRIC, 2), Ab(AbilityType::FIRE)}), {0, 0, 0}, {0, 0, 1});
    const float damage = std::trunc(shot.GetDamage());
    int arcs = 0;
    // Stops in the very frame of the first hit, since arcs live less than half a second and have
    // to be counted while they exist.
    for (int i = 0; i < 40 && Health(*m[0]) == kTough; ++i) Step();
    arcs = Arcs();
    EXPECT_EQ(arcs, 2);
    EXPECT_FLOAT_EQ(Health(*m[0]), kTough - damage);
    EXPECT_FLOAT_EQ(Health(*m[1]), kTough - damage);
    EXPECT_FLOAT_EQ(Health(*m[2]), kTough - damage);
    EXPECT_EQ(Health(*m[3]), kTough) << "two links only";
    for (int i = 0; i < 3; ++i) EXPECT_NE(m[i]->gameObject()->GetComponent<BurnEffect>(), nullptr) << "and every effect";

    // A chain stops at a monster the blast already reached.
    std::vector<MonsterController*> n = Place({{100, 0, 30}, {106, 0, 30}, {80, 0, 30}});
    StepSeconds(0.5);  // the first arcs are gone
    EXPECT_EQ(Arcs(), 0);
    Shoot(&hero, List({Ab(AbilityType::EXPLOSIVE, 1), Ab(AbilityType::ELECTRIC, 3)}), {100, 0, 0}, {0, 0, 1});
    for (int i = 0; i < 40 && Health(*n[0]) == kTough; ++i) Step();
    EXPECT_EQ(Arcs(), 0);
    EXPECT_LT(Health(*n[1]), kTough);
    EXPECT_EQ(Health(*n[2]), kTough);
}

TEST_F(ProjectileTest, LifestealHealsTheHeroAQuarterOfTheDamage) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    Place({{0, 0, 30}});
    // The hero is hurt first so that there is lost health to give back, and the starting value is
    // read after that.
    hero.TakeDamage(60);
    const float before = hero.GetHealthBarController()->GetCurrentHealth();
    ProjectileController& shot = Shoot(&hero, List({Ab(AbilityType::LIFESTEAL, 1)}), {0, 0, 0}, {0, 0, 1});
    const float damage = shot.GetDamage();
    StepSeconds(0.5);
    // The quarter is taken before the fraction is dropped: a damage of 50 gives 12.5 and heals 12.
    EXPECT_FLOAT_EQ(hero.GetHealthBarController()->GetCurrentHealth(), before + std::trunc(damage * 0.25f));
}

}  // namespace
