// Effects that outlive a hit: the burn (half-second ticks for three seconds, a later fire hit
// changing only the damage, held by the pause), the poison (one-second ticks, pause or not), and
// the lightning arc (its two lines, its short life, and its stop once the target is gone).
#include <gtest/gtest.h>

#include <vector>

#include "HeroTestScene.h"
#include "battle/BurnEffect.h"
#include "battle/ElectricalArc.h"
#include "battle/PoisonEffect.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"

namespace {

using battle_testing::HeroBattleTest;
using battle_testing::kFrame;
using platform::Vector3;

// Far more health than the ticks here take away, yet small enough for a float to hold whole
// numbers exactly, so health and damage can be compared with ==.
constexpr float kTough = 100000;

struct Tick {
    double at;  // seconds after the effect's first frame
    float damage;
};

class LingeringTest : public HeroBattleTest {
protected:
    // The state is set after the base set-up so that this value is the one the test runs with.
    void SetUp() override {
        HeroBattleTest::SetUp();
        DataState::gameState = GameState::MAIN_MENU;  // monsters stand still
    }

    MonsterController& Victim(const Vector3& at = {0, 0, 30}) {
        MonsterController& m = RealMonster(at, kTough);
        Step();
        return m;
    }

    // Frame by frame: every drop of the monster's health and when it came.
    std::vector<Tick> Watch(const MonsterController& m, double seconds, double since) {
        std::vector<Tick> ticks;
        float last = Health(m);
        // Adding 0.5 before the cast rounds to the nearest frame count; without it a quotient a
        // hair below a whole number would lose a frame.
        for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5); ++f) {
            Step();
            if (Health(m) != last) ticks.push_back({platform::Time::timeAsDouble() - since, last - Health(m)});
            last = Health(m);
        }
        return ticks;
    }

    // A tick comes on the first frame strictly past the period, so a gap is longer than the period
    // by up to one frame, and the first gap counts from the effect's first frame. The excess adds
    // up: with half-second ticks the sixth would fall after 3 s, which is why a three-second burn
    // ticks five times.
    static void ExpectCadence(const std::vector<Tick>& ticks, double period) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const double gap = ticks[i].at - (i ? ticks[i - 1].at : 0.0);
            EXPECT_GT(gap, period) << "tick " << i;
            EXPECT_LE(gap, period + kFrame + 1e-6) << "tick " << i;
        }
    }
};

TEST_F(LingeringTest, AFireHitBurnsFiveTimesInThreeSecondsAndASecondHitChangesOnlyTheDamage) {
    HeroController& hero = AddHero(HeroType::ARCHER);
    MonsterController& m = Victim();
    // Shots from right in front: they hit within the frame they are thrown in.
    Shoot(&hero, List({Ab(AbilityType::FIRE, 2)}), {0, 0, 26}, {0, 0, 1});
    Step();
    ASSERT_NE(m.gameObject()->GetComponent<BurnEffect>(), nullptr);
    const double first = platform::Time::timeAsDouble() + kFrame;  // the burn's first frame is the next one
    // The watch ends just short of 2 s into the burn. Three ticks have come by then, and the
    // fourth, after four gaps of more than half a second, cannot have come, so the second hit
    // lands between ticks.
    std::vector<Tick> ticks = Watch(m, 2.0 - kFrame, first);
    ASSERT_EQ(ticks.size(), 3u);
    for (const Tick& t : ticks) EXPECT_EQ(t.damage, 8.f) << "fire 2 burns 3 x 2 + 2";
    ExpectCadence(ticks, BurnEffect::TICK_SECONDS);

    BurnEffect* burn = m.gameObject()->GetComponent<BurnEffect>();
    // Noted before the second hit: a burn that started over would show a longer time left, while
    // one that goes on has lost just the one frame stepped below.
    const float left = burn->TimeLeft();
    Shoot(&hero, List({Ab(AbilityType::FIRE, 4)}), {0, 0, 26}, {0, 0, 1});
    Step();
    ASSERT_EQ(m.gameObject()->GetComponent<BurnEffect>(), burn) << "the same burn";
    EXPECT_NEAR(burn->TimeLeft(), left - kFrame, 1e-4) << "the end stays";
    const std::vector<Tick> later = Watch(m, 2.0, first);
    ASSERT_EQ(later.size(), 2u);
    // The same formula with fire 4: 3 x 4 + 2 = 14.
    EXPECT_EQ(later[0].damage, 14.f);
    EXPECT_EQ(later[1].damage, 14.f);
    EXPECT_LT(later.back().at, 3.0);
    EXPECT_EQ(m.gameObject()->GetComponent<BurnEffect>(), nullptr) << "gone three seconds after it began";
}

TEST_F(LingeringTest, APauseHoldsTheBurnsTicksButNotItsEnd) {
    MonsterController& m = Victim();
    auto& burn = m.gameObject()->AddComponent<BurnEffect>();
    burn.damage = 5;
    Step();  // its first frame
    const double first = platform::Time::timeAsDouble();
    // At 0.75 s one tick has come, just after 0.5 s, and the next is not due until after 1 s.
    StepSeconds(0.75);
    ASSERT_EQ(Health(m), kTough - 5);
    gameManager->PauseGame();
    // The pause lasts until about 2.25 s, past several due ticks. The watch after it runs beyond 3
    // s, so it sees both the ticks starting again and the burn ending at its old time.
    EXPECT_TRUE(Watch(m, 1.5, first).empty());
    gameManager->ResumeGame();
    const std::vector<Tick> after = Watch(m, 1.5, first);
    ASSERT_FALSE(after.empty());
    EXPECT_LT(after.back().at, 3.0);
    EXPECT_EQ(m.gameObject()->GetComponent<BurnEffect>(), nullptr);
}

TEST_F(LingeringTest, APoisonTicksEverySecondEvenDuringAPause) {
    MonsterController& m = Victim();
    auto& poison = m.gameObject()->AddComponent<PoisonEffect>();
    poison.damage = 6;
    Step();
    const double first = platform::Time::timeAsDouble();
    gameManager->PauseGame();
    const std::vector<Tick> ticks = Watch(m, 3.5, first);
    // A third tick would come just after 3 s, well inside the 3.5 s watched, so a count of two
    // also shows that the poison ended before it.
    ASSERT_EQ(ticks.size(), 2u);
    for (const Tick& t : ticks) EXPECT_EQ(t.damage, 6.f);
    ExpectCadence(ticks, PoisonEffect::TICK_SECONDS);
    EXPECT_EQ(m.gameObject()->GetComponent<PoisonEffect>(), nullptr);
}

TEST_F(LingeringTest, AnArcDrawsTwoJitteringLinesToItsTargetForAShortWhile) {
    MonsterController& target = Victim({20, 0, 40});
    platform::GameObject* arcObject = Make("ElectricArc");
    arcObject->transform().SetPosition({0, 0, 10});
    arcObject->AddComponent<ElectricalArc>().SetTarget(&target.transform());
    // The handle can be asked later whether the arc still exists; the raw pointer would dangle
    // once the arc is destroyed.
    platform::Handle<platform::GameObject> arc(arcObject);
    StepSeconds(0.1);

    std::vector<platform::LineRenderer*> lines;
    for (int i = 0; i < 2; ++i) {
        platform::Transform* child = arcObject->transform().Find("ElectricArc_" + std::to_string(i));
        ASSERT_NE(child, nullptr);
        auto* line = child->gameObject()->GetComponent<platform::LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->positionCount(), 5);
        EXPECT_EQ(line->startWidth, 8.f);
        EXPECT_EQ(line->endWidth, 8.f);
        EXPECT_EQ(line->sortingOrder, 6000);
        // From the arc's place to the target, each point within the jitter.
        EXPECT_LE(glm::distance(line->GetPosition(0), Vector3(0, 1, 10)), 4.f + 1e-4f);
        // Arc and target both stand at height 0 but the expected ends are at height 1: the lines
        // are drawn one unit above the two places.
        EXPECT_LE(glm::distance(line->GetPosition(4), Vector3(20, 1, 40)), 4.f + 1e-4f);
        lines.push_back(line);
    }
    EXPECT_NE(lines[0]->GetPosition(2), lines[1]->GetPosition(2)) << "the two lines jitter apart";
    const Vector3 before = lines[0]->GetPosition(2);
    StepSeconds(0.1);
    EXPECT_NE(lines[0]->GetPosition(2), before) << "redrawn";

    platform::Destroy(target.gameObject());
    // One frame for the destruction to take effect; the point is read after it, as the lines may
    // still have moved until then.
    Step();
    const Vector3 held = lines[0]->GetPosition(2);
    Step(4);
    EXPECT_EQ(lines[0]->GetPosition(2), held) << "no redraw without a target";
    // Two waits of 0.1 s and five single frames have passed, still short of 0.3 s, so losing the
    // target has not ended the arc early. The next wait crosses that time.
    ASSERT_TRUE(arc);
    StepSeconds(0.1);
    EXPECT_FALSE(arc) << "gone 0.3 s after its target was set";
}

}  // namespace
