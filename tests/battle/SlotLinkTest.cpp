// A hero's slots and the links between them, on the real hero template: switching a slot on (lit,
// empty, filled), the add icon's one pulse, colliders, the row position of an index, and the
// combo lists and links the cart rebuilds (colours, gaps, dragging, no replayed bounce, a fresh
// list object each rebuild).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/HeroTestScene.h"
#include "battle/LinkController.h"
#include "platform/core/Random.h"

namespace {

using battle_testing::HeroBattleTest;
using platform::Vector3;

// Holds one archer that every helper reaches through hero. A test that clears the cart must point
// hero at the new one before it calls Link, Fill or RowZ again.
class SlotTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        DataState::gameState = GameState::MAIN_MENU;  // no sweep switching slots behind the test's back
        hero = &AddHero(HeroType::ARCHER);
        Step();
    }

    // Matches on the link's own index, not its place among the children; null when no link carries
    // that index.
    LinkController* Link(int index) {
        for (LinkController* l : hero->gameObject()->GetComponentsInChildren<LinkController>(true))
            if (l->index == index) return l;
        return nullptr;
    }

    // A nullopt leaves its slot as it was rather than emptying it, so rows belong on a fresh hero:
    // {FIRE, nullopt, EXPLOSIVE} sets slots 0 and 2 only. The refresh comes once, after the last
    // slot is set, so combos are built from the whole row.
    void Fill(const std::vector<std::optional<AbilityType>>& abilities) {
        for (std::size_t i = 0; i < abilities.size(); ++i)
            if (abilities[i]) Slot(*hero, int(i)).SetAbility(Ab(*abilities[i]));
        cart->RefreshAllCombosAndLinks();
    }

    // Reduces a list to its ability types in list order, so tests can compare contents apart from
    // object identity. The list pointer must not be null; an empty list gives an empty vector.
    static std::vector<AbilityType> Types(const AbilityListPtr& list) {
        std::vector<AbilityType> out;
        for (const auto& a : *list) out.push_back(a->abilityType);
        return out;
    }

    // Local z of the four slots by index. Comparing two of these vectors catches a move of any one
    // slot along the row.
    std::vector<float> RowZ() {
        std::vector<float> z;
        for (int i = 0; i < 4; ++i) z.push_back(Slot(*hero, i).transform().localPosition().z);
        return z;
    }

    HeroController* hero = nullptr;
};

TEST_F(SlotTest, SwitchingOnCallsBackOnceAndOnlyAFilledSlotPulses) {
    SlotController& empty = Slot(*hero, 0);
    SlotController& filled = Slot(*hero, 1);
    filled.SetAbility(Ab(AbilityType::FIRE));
    // Read before the slot is lit, because switching it on raises the order; the same value must
    // return once the pulse is over.
    const int order = filled.abilityIcon->sortingOrder;

    // One counter serves both slots, so the expected totals run on: 1 after the empty slot, 2
    // after the filled one.
    int calls = 0;
    empty.EnableSlot([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(empty.IsEnabled());
    EXPECT_EQ(empty.containerIcon->sprite->path, "Images/slot-enable");
    empty.EnableSlot([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "already on: no callback";

    filled.EnableSlot([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(filled.abilityIcon->sortingOrder, order + SlotController::ENABLED_ORDER_RAISE);
    // Both maxima start below the rest scale of 1, so emptyMax ends at exactly 1 only if some
    // frame showed 1 and none showed more.
    float emptyMax = 0, filledMax = 0;
    for (int f = 0; f < 30; ++f) {
        Step();
        emptyMax = std::max(emptyMax, empty.transform().localScale().x);
        filledMax = std::max(filledMax, filled.transform().localScale().x);
        if (f == 5) filled.EnableSlot([&] { ++calls; });  // lit: nothing, no second pulse
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(emptyMax, 1.f) << "an empty slot does not grow";
    EXPECT_GT(filledMax, 1.1f);
    // The pulsed slot gets a small tolerance because its scale has been animated; the empty slot
    // above is held to exactly 1.
    EXPECT_NEAR(filled.transform().localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(filled.abilityIcon->sortingOrder, order) << "back among its neighbours";

    filled.DisableSlot();
    EXPECT_EQ(filled.containerIcon->sprite->path, "Images/slot-disable");
    EXPECT_FALSE(filled.IsEnabled());
}

// The slot asked once is the reference for the slot asked twice, and the filled slot shows that an
// ability's icon is left alone.
TEST_F(SlotTest, TheAddIconShowsOnEmptySlotsWithOnePulseHoweverOftenAsked) {
    SlotController& once = Slot(*hero, 0);
    SlotController& twice = Slot(*hero, 1);
    SlotController& filled = Slot(*hero, 2);
    filled.SetAbility(Ab(AbilityType::FROST));
    const auto filledSprite = filled.abilityIcon->sprite;
    // Also the rest scale for the pulse check below: any frame where the add icon differs from it
    // counts as pulsing.
    const Vector3 filledScale = filled.abilityIcon->transform().localScale();

    once.ShowAddIcon();
    twice.ShowAddIcon();
    twice.ShowAddIcon();
    filled.ShowAddIcon();
    EXPECT_EQ(once.abilityIcon->sprite->path, "Images/icon-add");
    EXPECT_FALSE(filled.IsShowingAddIcon());
    EXPECT_EQ(filled.abilityIcon->sprite, filledSprite);
    bool pulsed = false;
    for (int f = 0; f < 40; ++f) {
        Step();
        // Compared on every frame, not just at the end, since a second pulse stacked on the first
        // could still settle at the same scale.
        EXPECT_EQ(twice.abilityIcon->transform().localScale(), once.abilityIcon->transform().localScale()) << f;
        pulsed = pulsed || once.abilityIcon->transform().localScale() != filledScale;
        EXPECT_EQ(filled.abilityIcon->transform().localScale(), filledScale);
    }
    EXPECT_TRUE(pulsed);
    once.HideAddIcon();
    EXPECT_EQ(once.abilityIcon->sprite, nullptr);
}

TEST_F(SlotTest, CollidersAndRowPlaces) {
    // The argument is the index to spare. No slot has index -1, so this switches off every
    // collider.
    hero->DisableAllSlotsCollider(-1);
    for (const auto& s : hero->GetSlotControllers()) EXPECT_FALSE(s->IsColliderEnabled()) << s->index;
    // Everything goes back on first, so slot 2 enters the next call enabled and has only to be
    // spared by it.
    hero->EnableAllSlotsCollider();
    hero->DisableAllSlotsCollider(2);
    for (const auto& s : hero->GetSlotControllers()) EXPECT_EQ(s->IsColliderEnabled(), s->index == 2) << s->index;

    SlotController& slot = Slot(*hero, 0);
    slot.SetIndex(3, true);
    EXPECT_FLOAT_EQ(slot.transform().localPosition().z, 12.55f);
    // Without this stop, the comparison below would also pass if the slot had no link and Link(3)
    // found none: null equals null.
    ASSERT_NE(slot.linkController.get(), nullptr);
    EXPECT_EQ(slot.linkController.get(), Link(3));
}

// A combo starts with the slot's own ability and walks to lower indexes until the colour changes
// or a slot is empty. In "red red blue red", slot 1 gives {DOUBLE_DAMAGE, FIRE}, while slot 3
// stops at FROST and gives {EXPLOSIVE} alone. Link i joins slots i - 1 and i.
TEST_F(SlotTest, CombosRunBackThroughSameColourNeighboursAndLinksJoinThem) {
    using T = AbilityType;
    using Row = std::vector<std::optional<AbilityType>>;
    // The row may be shorter than four, leaving the remaining slots empty, but combos needs four
    // entries and links three, because the loops below index them without a check.
    struct Case {
        const char* name;
        Row row;
        std::vector<std::vector<AbilityType>> combos;  // of the filled slots, by index; empty for an empty slot
        std::vector<bool> links;                       // links 1, 2, 3
    };
    const std::vector<Case> cases = {
        {"red red blue red",
         {T::FIRE, T::DOUBLE_DAMAGE, T::FROST, T::EXPLOSIVE},
         {{T::FIRE}, {T::DOUBLE_DAMAGE, T::FIRE}, {T::FROST}, {T::EXPLOSIVE}},
         {true, false, false}},
        {"red gap red",
         {T::FIRE, std::nullopt, T::EXPLOSIVE},
         {{T::FIRE}, {}, {T::EXPLOSIVE}, {}},
         {false, false, false}},
        {"four greens",
         {T::ELECTRIC, T::MULTISHOT, T::LIFESTEAL, T::RAPID_FIRE},
         {{T::ELECTRIC},
          {T::MULTISHOT, T::ELECTRIC},
          {T::LIFESTEAL, T::MULTISHOT, T::ELECTRIC},
          {T::RAPID_FIRE, T::LIFESTEAL, T::MULTISHOT, T::ELECTRIC}},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fill cannot empty a slot, so each row gets a new hero; abilities from the previous row
        // would otherwise stay in the gaps.
        cart->ClearHeroes();
        Step();
        hero = &AddHero(HeroType::ARCHER);
        Step();
        Fill(c.row);
        StepSeconds(1);  // the links' bounce and pop are over
        for (int i = 0; i < 4; ++i) {
            const SlotController& s = Slot(*hero, i);
            // An empty slot still has a list object, just one without entries, which is why Types
            // can be called on all four.
            EXPECT_EQ(Types(s.GetComboAbilities()), c.combos[i]) << "slot " << i;
        }
        // Starts at 1 because slot 0 has no neighbour before it to be joined to.
        for (int i = 1; i <= 3; ++i) {
            LinkController* link = Link(i);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->IsPlaced(), c.links[i - 1]) << "link " << i;
            EXPECT_EQ(link->icon->gameObject()->activeSelf(), c.links[i - 1]) << "link " << i;
            EXPECT_EQ(link->iconContainer->sprite != nullptr, c.links[i - 1]) << "link " << i;
            if (c.links[i - 1]) {
                EXPECT_EQ(link->GetCurrentSlotController(), &Slot(*hero, i));
                EXPECT_EQ(link->GetPreviousSlotController(), &Slot(*hero, i - 1));
            }
        }
    }
}

TEST_F(SlotTest, ADraggedSlotHidesItsLinksAndALinkThatStaysDoesNotBounceAgain) {
    // Taken before the row is filled, as the first refresh already starts the bounce.
    const std::vector<float> home = RowZ();
    Fill({AbilityType::FROST, AbilityType::BOUNCING, AbilityType::KNOCKBACK});
    bool moved = false;
    for (int f = 0; f < 64; ++f) {
        Step();
        moved = moved || RowZ() != home;
    }
    EXPECT_TRUE(moved) << "a new link bounces its slots";
    // Exact equality: the bounce must put each slot back on its very position, with no drift left
    // over.
    EXPECT_EQ(RowZ(), home);

    cart->RefreshAllCombosAndLinks();
    for (int f = 0; f < 64; ++f) {
        Step();
        // Checked each frame because a replayed bounce would be home again by the end and go
        // unnoticed.
        EXPECT_EQ(RowZ(), home) << "kept links do not bounce, frame " << f;
    }
    EXPECT_TRUE(Link(1)->IsPlaced());
    EXPECT_TRUE(Link(2)->IsPlaced());

    // Slot 1 is an end of both links, 0-1 and 1-2, so dragging it alone must take both away. The
    // links are looked at only after a refresh.
    Slot(*hero, 1).SetDragging(true);
    cart->RefreshAllCombosAndLinks();
    EXPECT_FALSE(Link(1)->IsPlaced());
    EXPECT_FALSE(Link(2)->IsPlaced());
    EXPECT_FALSE(Link(1)->icon->gameObject()->activeSelf());
    Slot(*hero, 1).SetDragging(false);
    cart->RefreshAllCombosAndLinks();
    // Time for the returning links to finish appearing before the icon is checked.
    StepSeconds(1);
    EXPECT_TRUE(Link(1)->IsPlaced());
    EXPECT_TRUE(Link(2)->IsPlaced());
    EXPECT_TRUE(Link(2)->icon->gameObject()->activeSelf());
}

TEST_F(SlotTest, EachRebuildMakesANewListAndTheVikingsPiercingStaysUntilThen) {
    cart->ClearHeroes();
    Step();
    hero = &AddHero(HeroType::VIKING);
    Step();
    Fill({AbilityType::FROST, AbilityType::KNOCKBACK});
    SlotController& slot = Slot(*hero, 1);
    // Keeps hold of the first list, so the later comparisons can tell the same object from a new
    // one with equal contents.
    const AbilityListPtr before = slot.GetComboAbilities();
    ASSERT_EQ(Types(before), (std::vector<AbilityType>{AbilityType::KNOCKBACK, AbilityType::FROST}));

    // A lucky axe: the trait's draw below 0.2, found by drawing as the trait does.
    std::uint64_t seed = 1;
    // Tries seeds in turn from 1, so the one found is the same on each run and the lucky draw does
    // not depend on chance.
    for (;; ++seed) {
        platform::Random::InitState(seed);
        if (platform::Random::value() < 0.2f) break;
    }
    ProjectileController& axe = Spawn(hero);
    // Seeded again after the spawn, because the search used up the lucky draw and the trait must
    // be the next to take it.
    platform::Random::InitState(seed);
    axe.SetData(slot.GetComboAbilities(), {0, 0, 1}, hero);
    // The slot now shows PIERCING although only the axe was given data: both share one list, and
    // the trait added to it.
    EXPECT_EQ(Types(slot.GetComboAbilities()),
              (std::vector<AbilityType>{AbilityType::KNOCKBACK, AbilityType::FROST, AbilityType::PIERCING}));

    cart->RefreshAllCombosAndLinks();
    EXPECT_NE(slot.GetComboAbilities(), before) << "a new list object";
    // The rebuild reads the slots' own abilities, so the trait's addition does not carry over.
    EXPECT_EQ(Types(slot.GetComboAbilities()), (std::vector<AbilityType>{AbilityType::KNOCKBACK, AbilityType::FROST}));
    EXPECT_EQ(axe.GetAbilities(), before) << "the shot in flight keeps its list";
    // Still KNOCKBACK, FROST and PIERCING: the rebuild replaced the slot's list without changing
    // the old one.
    EXPECT_EQ(before->size(), 3u);
}

}  // namespace
