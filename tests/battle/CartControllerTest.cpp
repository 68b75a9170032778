// The cart: places and pictures by hero count, losing the last hero, the hero a monster strikes,
// the deck hero at the start of a match (also from a damaged save), the sway and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeroTestScene.h"
#include "data/HeroDatabase.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

namespace {

using battle_testing::HeroBattleTest;
using platform::Vector3;

// Every test starts from an empty cart, because the base SetUp clears the deck hero. The helpers
// read outcomes from the scene and the log: the picture by its sprite path, the indicator by the x
// scale of its fadeModel.
class CartTest : public HeroBattleTest {
protected:
    std::string Picture() const { return cart->model->sprite ? cart->model->sprite->path : ""; }
    static float IndicatorWidth(const HeroController& hero) { return hero.fadeModel->localScale().x; }
    // Counts over the whole captured log, so a test that wants the errors of one action clears the
    // log first.
    int Errors() const {
        int n = 0;
        for (const auto& e : log.entries()) n += e.level == platform::LogLevel::Error;
        return n;
    }
    // Searches the scene and not the cart's roster, so a hero dropped from the roster whose object
    // was left behind still shows up. Objects already marked for destruction are skipped.
    std::vector<HeroController*> LiveHeroes() {
        std::vector<HeroController*> out;
        for (HeroController* h : scene().FindObjectsOfType<HeroController>())
            if (!h->gameObject()->isDestroying()) out.push_back(h);
        return out;
    }
};

TEST_F(CartTest, PlacesPicturesAndIndicatorWidthsFollowTheHeroCount) {
    struct Case {
        std::vector<float> x;
        float width;
    };
    // Entry n - 1 belongs to n heroes: one x per hero in order of adding, and one width shared by
    // all.
    const std::vector<Case> cases = {{{0.f}, 13.f}, {{-5.f, 5.f}, 7.5f}, {{-9.f, 0.f, 9.f}, 6.5f}};
    const HeroType types[] = {HeroType::ARCHER, HeroType::MAGE, HeroType::VIKING};
    // Heroes join one at a time, so each round also checks that the earlier ones made room: the
    // archer goes from 0 to -5 to -9.
    for (std::size_t n = 1; n <= cases.size(); ++n) {
        SCOPED_TRACE(testing::Message() << n << " heroes");
        AddHero(types[n - 1]);
        const auto& roster = cart->GetHeroControllers();
        ASSERT_EQ(roster.size(), n);
        EXPECT_EQ(Picture(), "Images/Cart/cart-" + std::to_string(n));
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(roster[i]->GetCurrentHero().heroType, types[i]) << "roster keeps the order of adding";
            EXPECT_FLOAT_EQ(roster[i]->transform().localPosition().x, cases[n - 1].x[i]);
            EXPECT_FLOAT_EQ(IndicatorWidth(*roster[i]), cases[n - 1].width);
        }
    }
}

TEST_F(CartTest, AnUnsupportedCountWarnsAndMovesNobody) {
    cart->RefreshHeroPositions();  // no hero at all
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nombre de héros non pris en charge"));

    for (HeroType t : {HeroType::ARCHER, HeroType::MAGE, HeroType::VIKING}) AddHero(t);
    // Copies of the places, taken before the fourth hero arrives, so that the comparison below is
    // against the old values.
    std::vector<Vector3> before;
    for (const auto& h : cart->GetHeroControllers()) before.push_back(h->transform().localPosition());
    // The empty cart has already logged the same warning; without clearing, the next check would
    // pass on that one.
    log.Clear();
    cart->AddHero(HeroHelpers::GetHeroData(HeroType::SOLDIER));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nombre de héros non pris en charge"));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(cart->GetHeroControllers()[i]->transform().localPosition(), before[i]);
        EXPECT_FLOAT_EQ(IndicatorWidth(*cart->GetHeroControllers()[i]), 6.5f);
    }
}

TEST_F(CartTest, RemovingAHeroClosesTheRanksAndTheLastOneLosesTheMatch) {
    HeroController& archer = AddHero(HeroType::ARCHER);
    HeroController& mage = AddHero(HeroType::MAGE);
    HeroController& viking = AddHero(HeroType::VIKING);

    // Taking out the middle hero has to move both others inward: the archer from -9 to -5, the
    // viking from 9 to 5.
    cart->RemoveHero(&mage);
    ASSERT_EQ(cart->GetHeroControllers().size(), 2u);
    EXPECT_EQ(cart->GetHeroControllers()[0].get(), &archer);
    EXPECT_EQ(cart->GetHeroControllers()[1].get(), &viking);
    EXPECT_FLOAT_EQ(archer.transform().localPosition().x, -5.f);
    EXPECT_FLOAT_EQ(viking.transform().localPosition().x, 5.f);
    EXPECT_FLOAT_EQ(IndicatorWidth(viking), 7.5f);
    EXPECT_EQ(Picture(), "Images/Cart/cart-2");

    cart->RemoveHero(&viking);
    EXPECT_EQ(Picture(), "Images/Cart/cart-1");
    // Counted before and after the last removal, which ties the defeat to the last hero and not to
    // an earlier loss.
    EXPECT_EQ(Haptics("Failure"), 0);
    cart->RemoveHero(&archer);
    EXPECT_TRUE(cart->GetHeroControllers().empty());
    EXPECT_EQ(Haptics("Failure"), 1) << "the match is lost";
    EXPECT_EQ(Picture(), "Images/Cart/cart-1") << "the picture stays as it was";
    Step();
    EXPECT_TRUE(LiveHeroes().empty());
}

TEST_F(CartTest, AMonsterStrikesTheNearestActiveHeroTheEarlierOnATie) {
    EXPECT_EQ(cart->GetClosestHeroController(MakeMonster({0, 0, 30})), nullptr) << "no hero";
    cart->swayAmount = 0;  // level, so that ties are exact
    // One frame lets the zero sway reach the cart's rotation before places are measured.
    Step();
    HeroController& left = AddHero(HeroType::ARCHER);   // x = -9
    HeroController& middle = AddHero(HeroType::MAGE);   // x = 0
    HeroController& right = AddHero(HeroType::VIKING);  // x = 9
    // Monsters are placed relative to the row's own z. At (-4.5, z + 5) the left and middle heroes
    // are both 4.5 away in x and 5 in z, a true tie that goes to the hero added first.
    const float z = left.transform().position().z;
    struct Case {
        Vector3 monster;
        HeroController* expected;
    };
    const std::vector<Case> cases = {
        {{-20, 0, z + 10}, &left}, {{1, 0, z + 30}, &middle}, {{30, 0, z}, &right},
        {{-4.5f, 0, z + 5}, &left},  // halfway between left and middle
        {{4.5f, 0, z}, &middle},     // halfway between middle and right
        {{-8, 40, z}, &left},        // height counts, the same for every hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "monster at " << c.monster.x << ", " << c.monster.y << ", " << c.monster.z);
        EXPECT_EQ(cart->GetClosestHeroController(MakeMonster(c.monster)), c.expected);
    }
    // From x = -20 the left hero is 11 away, the middle one 20 and the right one 29, so the middle
    // is next in line.
    left.gameObject()->SetActive(false);
    EXPECT_EQ(cart->GetClosestHeroController(MakeMonster({-20, 0, z})), &middle) << "an inactive hero is passed over";
}

TEST_F(CartTest, StartingLeavesTheDeckHeroAloneHoweverOftenAndWhoeverRode) {
    HeroDatabase::SetDeckCard(HeroType::MAGE);
    AddHero(HeroType::ARCHER);
    AddHero(HeroType::VIKING);
    cart->OnStart();
    cart->OnStart();
    Step();
    ASSERT_EQ(cart->GetHeroControllers().size(), 1u);
    // Roster and scene are both counted: riders or a first deck hero that were only dropped from
    // the roster would still be found here.
    ASSERT_EQ(LiveHeroes().size(), 1u);
    EXPECT_EQ(LiveHeroes()[0], cart->GetHeroControllers()[0].get());
    EXPECT_EQ(LiveHeroes()[0]->GetCurrentHero().heroType, HeroType::MAGE);
    EXPECT_TRUE(LiveHeroes()[0]->IsCooldownPaused()) << "the sweep waits for the match to begin";
    EXPECT_EQ(Picture(), "Images/Cart/cart-1");
}

TEST_F(CartTest, AnUnknownStoredDeckHeroLogsOneErrorPerLoadAndTheArcherRides) {
    for (int stored : {5, -1, 1000}) {
        SCOPED_TRACE(testing::Message() << "stored index " << stored);
        // Written straight to the store, since SetDeckCard takes a HeroType and these numbers
        // stand for a damaged save.
        platform::KeyValueStore::Current().SetInt("deck-hero", stored);
        // Keeps the count to this load alone, without errors from earlier rounds.
        log.Clear();
        EXPECT_NO_THROW(cart->OnStart());
        Step();
        EXPECT_EQ(Errors(), 1);
        ASSERT_EQ(LiveHeroes().size(), 1u);
        EXPECT_EQ(LiveHeroes()[0]->GetCurrentHero().heroType, HeroType::ARCHER);
    }
}

TEST_F(CartTest, SwaysEveryFrameExceptDuringAPause) {
    cart->swayAmount = 2.f;
    cart->speed = 3.f;
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.4);
        // With amount 2 and speed 3 the angle is 2 * sin(1.5 t) degrees: about 1.995 at t = 1 s,
        // and never beyond 2 either way.
        const float expected = 2.f * std::sin(platform::Time::time() * 3.f * 0.5f);
        const Vector3 e = cart->transform().localEulerAngles();
        // The remainder folds whole turns away, so an angle read back as 359 matches an expected
        // -1.
        EXPECT_NEAR(std::remainder(e.y - expected, 360.f), 0.f, 1e-3f) << "at t = " << platform::Time::time();
        EXPECT_NEAR(std::remainder(e.x, 360.f), 0.f, 1e-4f);
        EXPECT_NEAR(std::remainder(e.z, 360.f), 0.f, 1e-4f);
    }
    gameManager->PauseGame();
    const Vector3 held = cart->transform().localEulerAngles();
    // Half a second would advance the sine by 0.75 radians, so an exactly equal angle shows that
    // the sway stood still.
    StepSeconds(0.5);
    EXPECT_EQ(cart->transform().localEulerAngles(), held);
}

TEST_F(CartTest, PauseAndResumeReachEveryHero) {
    std::vector<HeroController*> heroes = {&AddHero(HeroType::ARCHER), &AddHero(HeroType::SOLDIER),
                                           &AddHero(HeroType::ASSASSIN)};
    cart->PauseCooldown();
    for (HeroController* h : heroes) EXPECT_TRUE(h->IsCooldownPaused());
    // Resuming after a checked pause means the flag is seen to change both ways on each hero.
    cart->ResumeCooldown();
    for (HeroController* h : heroes) EXPECT_FALSE(h->IsCooldownPaused());
}

}  // namespace
