// The developer start: which loadouts parse (and into what), which are refused and with what
// message, and a parsed loadout put on the cart with its links and combos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/HeroTestScene.h"
#include "battle/LinkController.h"
#include "dev/Loadout.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"

namespace {

using battle_testing::HeroBattleTest;

// One hero as the parser should return it. An empty optional stands for a slot written as "-", and
// slots holds just the entries that were written, without padding to four, so a bare "archer"
// expects an empty list.
struct Expected {
    HeroType hero;
    std::vector<std::optional<LoadoutSlot>> slots;
};

// The default of 1 matches the parser's own: an ability written without "@" comes back at level 1,
// so "explosive" is expected as S(T::EXPLOSIVE).
LoadoutSlot S(AbilityType type, int level = 1) { return {type, level}; }

TEST(LoadoutParse, GoodLoadoutsGiveTheirHeroesAndSlotsInOrder) {
    using T = AbilityType;
    struct Case {
        std::string text;
        std::vector<Expected> heroes;
    };
    // Between them the cases cover a hero without slots, spaces around names and separators, the
    // level limits 1 and 99, and the largest loadout allowed, three heroes with four slots at
    // most.
    const std::vector<Case> cases = {
        {"archer", {{HeroType::ARCHER, {}}}},
        {"archer:fire@2,explosive,frost,-;mage:electric@5,multishot@3",
         {{HeroType::ARCHER, {S(T::FIRE, 2), S(T::EXPLOSIVE), S(T::FROST), std::nullopt}},
          {HeroType::MAGE, {S(T::ELECTRIC, 5), S(T::MULTISHOT, 3)}}}},
        {" soldier : double-damage @ 7 , - ; viking ",
         {{HeroType::SOLDIER, {S(T::DOUBLE_DAMAGE, 7), std::nullopt}}, {HeroType::VIKING, {}}}},
        {"viking;assassin:-,-,-,rapid-fire@99;archer:lifesteal@1,knockback,bouncing,piercing",
         {{HeroType::VIKING, {}},
          {HeroType::ASSASSIN, {std::nullopt, std::nullopt, std::nullopt, S(T::RAPID_FIRE, 99)}},
          {HeroType::ARCHER, {S(T::LIFESTEAL), S(T::KNOCKBACK), S(T::BOUNCING), S(T::PIERCING)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<LoadoutHero> parsed;
        ASSERT_NO_THROW(parsed = Loadout::Parse(c.text));
        // Both size checks are assertions because the loops index the expected lists with the
        // parsed positions; a mismatch has to end the test before an index runs past the end.
        ASSERT_EQ(parsed.size(), c.heroes.size());
        for (std::size_t h = 0; h < parsed.size(); ++h) {
            EXPECT_EQ(parsed[h].hero, c.heroes[h].hero) << "hero " << h;
            ASSERT_EQ(parsed[h].slots.size(), c.heroes[h].slots.size()) << "hero " << h;
            for (std::size_t s = 0; s < parsed[h].slots.size(); ++s) {
                const auto& got = parsed[h].slots[s];
                const auto& want = c.heroes[h].slots[s];
                ASSERT_EQ(got.has_value(), want.has_value()) << "hero " << h << " slot " << s;
                // The assertion above has shown that both sides agree, so an empty slot here is
                // empty in both and has no ability or level to compare.
                if (!got) continue;
                EXPECT_EQ(got->ability, want->ability) << "hero " << h << " slot " << s;
                EXPECT_EQ(got->level, want->level) << "hero " << h << " slot " << s;
            }
        }
    }
}

TEST(LoadoutParse, BadLoadoutsAreRefusedWithAMessageNamingTheFault) {
    struct Case {
        std::string text;
        std::string fault;  // found in the message
    };
    // Each text has one fault, so the fragment shows which rule refused it. Four different known
    // heroes can fail on the count alone, and "archer:fire;mage:fire@2" shows that an ability may
    // appear once in the whole loadout, not once per hero. 99999999999 does not fit a 32-bit int,
    // yet must give the same range message as 100.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"  ", "empty"},
        {"knight", "unknown hero 'knight'"},
        {"Archer", "unknown hero 'Archer'"},
        {"archer;archer", "'archer' is given twice"},
        {"archer;mage;viking;soldier", "at most 3"},
        {"archer;", "hero is missing"},
        {";archer", "hero is missing"},
        {"archer:", "slot is missing"},
        {"archer:fire,,frost", "slot is missing"},
        {"archer:fire,", "slot is missing"},
        {"archer:fire,explosive,frost,-,piercing", "more than 4 slots"},
        {"archer:ice", "unknown ability 'ice'"},
        {"archer:Fire", "unknown ability 'Fire'"},
        {"archer:fire;mage:fire@2", "'fire' is given twice"},
        {"archer:fire@0", "from 1 to 99"},
        {"archer:fire@100", "from 1 to 99"},
        {"archer:fire@-1", "from 1 to 99"},
        {"archer:fire@", "from 1 to 99"},
        {"archer:fire@2x", "from 1 to 99"},
        {"archer:fire@1.5", "from 1 to 99"},
        {"archer:fire@+3", "from 1 to 99"},
        {"archer:fire@2@3", "from 1 to 99"},
        {"archer:fire@99999999999", "from 1 to 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        try {
            Loadout::Parse(c.text);
            // Reached when Parse returns normally. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LoadoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(LoadoutParse, TheCommandLineOptionRefusesABadLoadoutAndHandsOverAGoodOne) {
    // Registration comes first because Find looks the option up by its flag, and the rest of the
    // test works through that option.
    Loadout::RegisterOption();
    const platform::GameOption* option = platform::GameOptions::Find(Loadout::FLAG);
    ASSERT_NE(option, nullptr);
    try {
        option->check("archer:fire@0");
        ADD_FAILURE() << "accepted";
    } catch (const platform::CommandLineError& e) {
        EXPECT_NE(std::string(e.what()).find("--loadout: level in 'fire@0'"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(option->check("mage:frost"));

    // Option values are shared static state, so they are cleared to test the case where no loadout
    // was given.
    platform::GameOptions::ClearValues();
    EXPECT_FALSE(Loadout::FromCommandLine());
    platform::GameOptions::SetValue(Loadout::FLAG, "viking;mage:frost");
    const auto heroes = Loadout::FromCommandLine();
    // Cleared before the assertions, since a failing ASSERT returns at once and would leave the
    // value set for later tests.
    platform::GameOptions::ClearValues();
    ASSERT_TRUE(heroes);
    ASSERT_EQ(heroes->size(), 2u);
    EXPECT_EQ((*heroes)[1].hero, HeroType::MAGE);
}

class LoadoutApplyTest : public HeroBattleTest {};

TEST_F(LoadoutApplyTest, ApplyReplacesTheRosterAndFillsLinksAndCombos) {
    cart->OnStart();  // the deck hero, as a match begins
    Step();
    // Mage slot 2 and archer slot 0 are left empty on purpose: each gap sits directly below a
    // filled slot, which the link checks at the end rely on.
    Loadout::Apply(*cart, Loadout::Parse("mage:fire@2,double-damage,-,frost;archer:-,electric@5,multishot@3"));
    Step();
    ASSERT_EQ(cart->GetHeroControllers().size(), 2u);
    // Searching the whole scene catches a deck hero that has left the cart's list but still exists
    // as an object.
    ASSERT_EQ(scene().FindObjectsOfType<HeroController>().size(), 2u) << "the deck hero is gone";
    HeroController& mage = *cart->GetHeroControllers()[0].get();
    HeroController& archer = *cart->GetHeroControllers()[1].get();
    EXPECT_EQ(mage.GetCurrentHero().heroType, HeroType::MAGE);
    EXPECT_EQ(archer.GetCurrentHero().heroType, HeroType::ARCHER);
    EXPECT_FLOAT_EQ(mage.transform().localPosition().x, -5.f);
    EXPECT_FLOAT_EQ(archer.transform().localPosition().x, 5.f);
    EXPECT_EQ(cart->model->sprite->path, "Images/Cart/cart-2");

    EXPECT_EQ(Slot(mage, 0).GetCurrentAbility()->abilityType, AbilityType::FIRE);
    EXPECT_EQ(Slot(mage, 0).GetCurrentAbility()->upgradeLevel, 2);
    EXPECT_EQ(Slot(mage, 2).GetCurrentAbility(), nullptr);
    EXPECT_EQ(Slot(mage, 3).GetCurrentAbility()->abilityType, AbilityType::FROST);
    EXPECT_EQ(Slot(archer, 0).GetCurrentAbility(), nullptr);
    EXPECT_EQ(Slot(archer, 2).GetCurrentAbility()->upgradeLevel, 3);

    // A combo list holds the slot's own ability and those it joins below it, so mage slot 1 counts
    // double damage and the fire in slot 0.
    EXPECT_EQ(Slot(mage, 1).GetComboAbilities()->size(), 2u) << "double damage then fire";
    EXPECT_EQ(Slot(archer, 2).GetComboAbilities()->size(), 2u) << "multishot then electric";
    // Looks up the hero's link by index and tells whether it is placed; an index with no link
    // counts as not placed.
    auto linked = [](HeroController& hero, int index) {
        for (LinkController* l : hero.gameObject()->GetComponentsInChildren<LinkController>(true))
            if (l->index == index) return l->IsPlaced();
        return false;
    };
    EXPECT_TRUE(linked(mage, 1));
    // Frost in slot 3 has the empty slot 2 below it, so nothing is there to link to; archer slot 1
    // is in the same position above empty slot 0.
    EXPECT_FALSE(linked(mage, 3));
    EXPECT_TRUE(linked(archer, 2));
    EXPECT_FALSE(linked(archer, 1));
}

}  // namespace
