// The ability choice on the real level scene: what a draw offers (new abilities while a slot is
// free, only the cart's upgrades up to level 5 once all are full, a hero card when the cart has
// room), selecting a card, placing and upgrading through a slot's release, the reroll, the hero
// card and the keyboard shortcuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "ChoiceScene.h"
#include "battle/DragSlotController.h"
#include "battle/UpIconController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

using namespace choice_testing;

namespace {

using T = AbilityType;

class AbilityChoice : public ChoiceSceneTest {
protected:
    void Redraw(std::uint64_t seed) {
        platform::Random::InitState(seed);
        manager().LoadAbilityItems();
    }
    // Every slot of every hero filled, in the cart's slot order, with the given (type, level).
    void FillAll(const std::vector<std::pair<T, int>>& abilities) {
        std::vector<SlotController*> slots = AllSlots();
        ASSERT_EQ(slots.size(), abilities.size());
        for (std::size_t i = 0; i < slots.size(); ++i) Fill(*slots[i], abilities[i].first, abilities[i].second);
    }
    static int LiveUpIcons(const SlotController& slot) {
        int n = 0;
        for (auto* icon : slot.gameObject()->GetComponentsInChildren<UpIconController>(true))
            if (!icon->gameObject()->isDestroying()) ++n;
        return n;
    }
    int DragBehaviours() {
        int n = 0;
        for (SlotController* s : AllSlots())
            if (s->gameObject()->GetComponent<DragSlotController>()) n += 1;
        return n;
    }
    // A card holding a chosen offer, selected as the player's tap would.
    AbilityItemController& Select(std::size_t card, T type, int level = 1) {
        Card(card).SetData(AbilityHelpers::GetAbilityData(type, level));
        Tap(Card(card));
        return Card(card);
    }
    void ExpectClosedAndRunning() {
        EXPECT_FALSE(manager().IsPanelShown());
        EXPECT_FALSE(game().GetMatch().IsPaused());
        EXPECT_EQ(manager().GetSelectedAbilityItemController(), nullptr);
        for (SlotController* s : AllSlots()) EXPECT_FALSE(s->IsShowingAddIcon());
    }
};

// The first choice of a match opens paused, pays no level-up money, and offers three different
// abilities at level 1 and no hero, even where a hero would be unlocked (the slots are not full).
TEST_F(AbilityChoice, FirstChoiceOffersThreeNewAbilitiesAndNoHero) {
    StartMatch(5);  // the soldier is unlocked at level 3
    EXPECT_TRUE(game().GetMatch().IsPaused());
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 0);
    EXPECT_TRUE(reroll().IsShown());
    EXPECT_FALSE(reroll().gameObject()->GetComponentInChildren<platform::Button>()->interactable) << "0 money";
    std::set<T> seen;
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        if (seed > 1) Redraw(seed);
        SCOPED_TRACE(seed);
        const auto offers = ShownOffers();
        ASSERT_EQ(offers.size(), 3u);
        std::set<T> types;
        for (const AbilityPtr& a : offers) {
            ASSERT_NE(a, nullptr) << "no hero card while a slot is free";
            EXPECT_EQ(a->upgradeLevel, 1);
            types.insert(a->abilityType);
            seen.insert(a->abilityType);
        }
        EXPECT_EQ(types.size(), 3u);
        EXPECT_EQ(ShownHeroCards(), 0);
    }
    EXPECT_EQ(seen.size(), std::size_t(AbilityHelpers::ABILITY_TYPE_COUNT)) << "the open pool is every ability type";
}

// Once every slot is full, only the cart's own types are offered, each at one above the level
// chosen for it, never above 5; a draw that finds fewer than three shows only what it found.
TEST_F(AbilityChoice, FullSlotsOfferOnlyTheCartsUpgradesUpToLevelFive) {
    struct Case {
        const char* name;
        std::vector<std::pair<T, int>> slots;  // the deck hero's four slots
        std::set<std::pair<T, int>> pool;      // every offer a draw may show
    };
    const Case cases[] = {
        {"fire at 4 can reach 5",
         {{T::FIRE, 4}, {T::FROST, 1}, {T::PIERCING, 2}, {T::EXPLOSIVE, 3}},
         {{T::FIRE, 5}, {T::FROST, 2}, {T::PIERCING, 3}, {T::EXPLOSIVE, 4}}},
        {"fire at 5 is never offered",
         {{T::FIRE, 5}, {T::FROST, 1}, {T::PIERCING, 2}, {T::EXPLOSIVE, 3}},
         {{T::FROST, 2}, {T::PIERCING, 3}, {T::EXPLOSIVE, 4}}},
        {"one type below the top", {{T::FIRE, 5}, {T::FROST, 5}, {T::PIERCING, 4}, {T::EXPLOSIVE, 5}}, {{T::PIERCING, 5}}},
        {"a type in two slots is offered once", {{T::FIRE, 2}, {T::FIRE, 2}, {T::FROST, 5}, {T::EXPLOSIVE, 5}}, {{T::FIRE, 3}}},
        {"everything at the top", {{T::FIRE, 5}, {T::FROST, 5}, {T::PIERCING, 5}, {T::EXPLOSIVE, 5}}, {}},
    };
    StartMatch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillAll(c.slots);
        std::set<std::pair<T, int>> seen;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            manager().HidePanel();  // the panel's closing draws the next offers
            EXPECT_FALSE(reroll().IsShown()) << "no reroll once the slots are full";
            Redraw(seed);
            const auto offers = ShownOffers();
            ASSERT_EQ(offers.size(), std::min<std::size_t>(3, c.pool.size())) << "seed " << seed;
            std::set<T> types;
            for (const AbilityPtr& a : offers) {
                ASSERT_NE(a, nullptr);
                EXPECT_TRUE(c.pool.count({a->abilityType, a->upgradeLevel})) << a->name << " " << a->upgradeLevel;
                types.insert(a->abilityType);
                seen.insert({a->abilityType, a->upgradeLevel});
            }
            EXPECT_EQ(types.size(), offers.size()) << "three different types";
        }
        EXPECT_EQ(seen, c.pool);
        for (std::size_t i = 0; i < 3; ++i)
            if (i >= c.pool.size()) {
                EXPECT_FALSE(Shown(Card(i))) << "a card without an offer is hidden";
            }
    }
}

// A hero card only once every slot is full, while the cart carries at most two heroes, and only
// for a hero not riding that is unlocked at the current level.
TEST_F(AbilityChoice, HeroCardNeedsFullSlotsRoomOnTheCartAndAnUnlockedHero) {
    struct Case {
        const char* name;
        int currentLevel;
        std::vector<HeroType> joining;  // after the deck archer
        bool fill;
        bool heroCard;
    };
    const Case cases[] = {
        {"two heroes, full slots, the soldier unlocked", 4, {HeroType::MAGE}, true, true},
        {"a free slot", 4, {HeroType::MAGE}, false, false},
        {"three heroes", 40, {HeroType::MAGE, HeroType::SOLDIER}, true, false},
        {"every other hero still locked", 2, {HeroType::MAGE}, true, false},
    };
    const T kTypes[] = {T::FIRE,   T::EXPLOSIVE, T::PIERCING,  T::DOUBLE_DAMAGE, T::FROST,      T::BOUNCING,
                        T::KNOCKBACK, T::ELECTRIC, T::MULTISHOT, T::LIFESTEAL,     T::RAPID_FIRE, T::FIRE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(c.currentLevel);
        for (HeroType h : c.joining) AddHero(h);
        std::vector<SlotController*> slots = AllSlots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (c.fill || i + 1 < slots.size()) Fill(*slots[i], kTypes[i]);
        std::set<std::size_t> positions;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Redraw(seed);
            ASSERT_EQ(ShownOffers().size(), 3u);
            EXPECT_EQ(ShownHeroCards(), c.heroCard ? 1 : 0) << "seed " << seed;
            for (std::size_t i = 0; i < 3; ++i)
                if (Card(i).GetCurrentHero() && !Card(i).GetCurrentAbility()) {
                    EXPECT_EQ(Card(i).GetCurrentHero()->heroType, HeroType::SOLDIER);
                    positions.insert(i);
                }
        }
        if (c.heroCard) {
            EXPECT_EQ(positions, (std::set<std::size_t>{0, 1, 2})) << "any of the three positions";
        }
    }
}

// The hero card takes any of the three positions, empty ones included: a draw of one upgrade
// keeps it about two times in three, and a cart with nothing left to upgrade still sees the hero.
TEST_F(AbilityChoice, AHeroCardFallsOnAnyOfTheThreePositionsEvenBesideAShortDraw) {
    struct Case {
        const char* name;
        std::vector<std::pair<T, int>> slots;
        int upgradeSeenMin, upgradeSeenMax;  // seeds (of 30) that show the one upgrade
    };
    const Case cases[] = {
        {"one upgrade left", {{T::FIRE, 4}, {T::FROST, 5}, {T::ELECTRIC, 5}, {T::EXPLOSIVE, 5}}, 12, 28},
        {"nothing left to upgrade", {{T::FIRE, 5}, {T::FROST, 5}, {T::ELECTRIC, 5}, {T::EXPLOSIVE, 5}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(10);
        FillAll(c.slots);
        int upgradeSeen = 0;
        std::set<std::size_t> heroPositions;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Redraw(seed);
            EXPECT_EQ(ShownHeroCards(), 1) << "seed " << seed;
            for (std::size_t i = 0; i < 3; ++i) {
                if (!Shown(Card(i))) continue;
                if (Card(i).GetCurrentAbility())
                    ++upgradeSeen;
                else
                    heroPositions.insert(i);
            }
        }
        EXPECT_GE(upgradeSeen, c.upgradeSeenMin);
        EXPECT_LE(upgradeSeen, c.upgradeSeenMax);
        EXPECT_EQ(heroPositions, (std::set<std::size_t>{0, 1, 2}));
        manager().ShowPanel(false);
        EXPECT_TRUE(manager().IsPanelShown()) << "a hero card keeps the choice open";
    }
}

// At current level 3 a hero card takes the middle card alone, wherever the draw put it.
TEST_F(AbilityChoice, AtLevelThreeAHeroCardIsTheOnlyCardShownInTheMiddle) {
    StartMatch(3);
    AddHero(HeroType::MAGE);
    const T kTypes[] = {T::FIRE, T::EXPLOSIVE, T::PIERCING, T::DOUBLE_DAMAGE, T::FROST, T::BOUNCING, T::KNOCKBACK, T::ELECTRIC};
    std::vector<SlotController*> slots = AllSlots();
    ASSERT_EQ(slots.size(), 8u);
    for (std::size_t i = 0; i < slots.size(); ++i) Fill(*slots[i], kTypes[i]);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Redraw(seed);
        EXPECT_FALSE(Shown(Card(0)));
        EXPECT_FALSE(Shown(Card(2)));
        ASSERT_TRUE(Shown(Card(1)));
        EXPECT_EQ(Card(1).GetCurrentAbility(), nullptr);
        ASSERT_TRUE(Card(1).GetCurrentHero());
        EXPECT_EQ(Card(1).GetCurrentHero()->heroType, HeroType::SOLDIER);
    }
    // The hero card adds the hero at once and closes the choice.
    Tap(Card(1));
    ASSERT_EQ(cart().GetHeroControllers().size(), 3u);
    EXPECT_EQ(Hero(2).GetCurrentHero().heroType, HeroType::SOLDIER);
    ExpectClosedAndRunning();
}

// What a card shows: a new ability with "NEW SKILL" and no stars, an upgrade with one star per
// level and no "NEW SKILL", a hero with "ADD NEW HERO", no stars and its picture turned over.
TEST_F(AbilityChoice, CardsShowNewAbilitiesUpgradesAndHeroes) {
    StartMatch();
    AbilityItemController& card = Card(0);
    platform::GameObject* starRow = card.upgradeLevelStars.front()->transform().parent()->parent()->gameObject();
    auto starsShown = [&] {
        int n = 0;
        for (const auto& star : card.upgradeLevelStars)
            if (star->gameObject()->activeSelf()) ++n;
        return n;
    };
    struct Case {
        T type;
        int level;
        const char* name;
    };
    for (const Case& c : {Case{T::DOUBLE_DAMAGE, 1, "DOUBLE DAMAGE"}, Case{T::FROST, 3, "FROST"}, Case{T::RAPID_FIRE, 5, "RAPID FIRE"}}) {
        SCOPED_TRACE(c.name);
        card.SetData(AbilityHelpers::GetAbilityData(c.type, c.level));
        EXPECT_EQ(card.nameAbility->text, c.name);
        EXPECT_EQ(card.newSkillText->gameObject()->activeSelf(), c.level == 1);
        if (c.level == 1) {
            EXPECT_EQ(card.newSkillText->text, "NEW SKILL");
        }
        EXPECT_EQ(starRow->activeSelf(), c.level > 1);
        if (c.level > 1) {
            EXPECT_EQ(starsShown(), c.level);
        }
        EXPECT_FLOAT_EQ(card.iconAbility->transform().localEulerAngles().z, 0.f);
    }
    card.SetData(HeroHelpers::GetHeroData(HeroType::SOLDIER));
    EXPECT_EQ(card.GetCurrentAbility(), nullptr);
    EXPECT_EQ(card.nameAbility->text, "SOLDIER");
    EXPECT_TRUE(card.newSkillText->gameObject()->activeSelf());
    EXPECT_EQ(card.newSkillText->text, "ADD NEW HERO");
    EXPECT_FALSE(starRow->activeSelf());
    EXPECT_NEAR(std::abs(card.iconAbility->transform().localEulerAngles().z), 180.f, 1e-3f);
}

// The first match of a new player: the cards take the drawn offers but are neither shown nor
// hidden by the draw, and no hero is offered even where normal play would offer one.
TEST_F(AbilityChoice, FirstMatchOfANewPlayerFillsTheCardsWithoutAHeroCard) {
    StartMatch(4);
    AddHero(HeroType::MAGE);
    const T kTypes[] = {T::FIRE, T::EXPLOSIVE, T::PIERCING, T::DOUBLE_DAMAGE, T::FROST, T::BOUNCING, T::KNOCKBACK, T::ELECTRIC};
    std::vector<SlotController*> slots = AllSlots();
    ASSERT_EQ(slots.size(), 8u);
    for (std::size_t i = 0; i < slots.size(); ++i) Fill(*slots[i], kTypes[i]);
    Redraw(1);
    ASSERT_EQ(ShownHeroCards(), 1) << "normal play offers the soldier here";

    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_NEW);
    Card(2).gameObject()->SetActive(false);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Redraw(seed);
        EXPECT_FALSE(Shown(Card(2))) << "left as it was";
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_NE(Card(i).GetCurrentAbility(), nullptr) << i;
            EXPECT_FALSE(Card(i).GetCurrentHero());
        }
    }
}

// Selecting shows where the offer can go: the up icon where its type already sits (one per
// hero) and no add icon, or else the add icon on every empty slot. The slots stop being
// draggable while a card is selected; tapping it again deselects it and they are draggable again.
TEST_F(AbilityChoice, SelectingMarksTheSlotsAndTappingAgainDeselects) {
    StartMatch();
    HeroController& archer = Hero(0);
    HeroController& mage = AddHero(HeroType::MAGE);
    Frames(1);
    Fill(*Slots(archer)[1], T::FROST, 2);
    manager().LoadAbilityItems();
    Frames(1);
    const int draggable = DragBehaviours();
    EXPECT_EQ(draggable, 8);

    // A type on the cart: the up icon on its slot only.
    AbilityItemController& frost = Select(0, T::FROST, 3);
    EXPECT_TRUE(frost.IsSelected());
    EXPECT_EQ(manager().GetSelectedAbilityItemController(), &frost);
    Frames(1);  // detached behaviours go at the end of the frame
    EXPECT_EQ(DragBehaviours(), 0);
    for (SlotController* s : AllSlots()) {
        EXPECT_FALSE(s->IsShowingAddIcon());
        EXPECT_EQ(LiveUpIcons(*s), s == Slots(archer)[1] ? 1 : 0);
    }

    // Another card, a new type: the up icon goes, every empty slot of both heroes shows the add icon.
    AbilityItemController& fire = Select(1, T::FIRE);
    EXPECT_FALSE(frost.IsSelected());
    EXPECT_TRUE(fire.IsSelected());
    Frames(1);
    for (SlotController* s : AllSlots()) {
        EXPECT_EQ(s->IsShowingAddIcon(), s->GetCurrentAbility() == nullptr);
        EXPECT_EQ(LiveUpIcons(*s), 0);
    }
    (void)mage;

    // Tapping the selected card again.
    Tap(fire);
    EXPECT_FALSE(fire.IsSelected());
    EXPECT_EQ(manager().GetSelectedAbilityItemController(), nullptr);
    Frames(1);
    for (SlotController* s : AllSlots()) EXPECT_FALSE(s->IsShowingAddIcon());
    EXPECT_EQ(DragBehaviours(), draggable) << "the slots are draggable again";
    EXPECT_TRUE(manager().IsPanelShown());
}

// Placing through the slot's release: a new type goes into a slot showing the add icon, the
// card's own record becomes the slot's and the chosen one, the slot's combo list holds it, the
// panel closes, the battle resumes and the next offers are drawn.
TEST_F(AbilityChoice, PlacingANewAbilityFillsTheSlotAndClosesTheChoice) {
    StartMatch();
    SlotController& slot = *Slots(Hero(0))[0];
    AbilityItemController& card = Select(2, T::ELECTRIC);
    const AbilityPtr offer = card.GetCurrentAbility();
    ASSERT_TRUE(slot.IsShowingAddIcon());
    // A real tap: the panel's shade leaves world presses through to the slot's collider.
    const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(slot.transform().position());
    platform::Input::InjectPointer({at.x, at.y}, true);
    Frames(1);
    platform::Input::InjectPointer({at.x, at.y}, false);
    Frames(1);
    EXPECT_EQ(slot.GetCurrentAbility(), offer);
    ASSERT_EQ(manager().GetChosenAbilities().size(), 1u);
    EXPECT_EQ(manager().GetChosenAbilities()[0], offer);
    EXPECT_EQ(manager().GetUpgradeLevelChosenAbility(T::ELECTRIC), 2);
    ASSERT_EQ(slot.GetComboAbilities()->size(), 1u);
    EXPECT_EQ(slot.GetComboAbilities()->front(), offer) << "the combo list is rebuilt after a placement";
    ExpectClosedAndRunning();
    EXPECT_TRUE(reroll().IsShown());
    EXPECT_EQ(ShownOffers().size(), 3u) << "the next offers are drawn at once";
}

// An upgrade raises the held record itself (every list holding it sees the new level), then the
// slot takes a fresh record one level up from its own, whatever level the card showed.
TEST_F(AbilityChoice, UpgradingRaisesTheSharedRecordAndGivesTheSlotAFreshOne) {
    StartMatch();
    // The row runs highest index first; a slot's combo list takes the same-colour slots below it.
    SlotController& front = *Slots(Hero(0))[1];
    SlotController& behind = *Slots(Hero(0))[0];
    ASSERT_EQ(behind.index, front.index + 1);
    Fill(front, T::FIRE, 2);
    Fill(behind, T::EXPLOSIVE, 1);  // same colour: its combo list holds the fire record too
    cart().RefreshAllCombosAndLinks();
    const AbilityPtr old = front.GetCurrentAbility();
    const AbilityListPtr comboHoldingOld = behind.GetComboAbilities();
    ASSERT_NE(std::find(comboHoldingOld->begin(), comboHoldingOld->end(), old), comboHoldingOld->end());

    Select(0, T::FIRE, 5);  // the card's level does not matter
    Frames(1);
    ASSERT_EQ(LiveUpIcons(front), 1);
    front.OnPointerUp();
    EXPECT_EQ(old->upgradeLevel, 3) << "raised in place";
    const AbilityPtr fresh = front.GetCurrentAbility();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->abilityType, T::FIRE);
    EXPECT_EQ(fresh->upgradeLevel, 3);
    EXPECT_EQ(manager().GetUpgradeLevelChosenAbility(T::FIRE), 4);
    EXPECT_EQ(LiveUpIcons(front), 0);
    const AbilityListPtr rebuilt = behind.GetComboAbilities();
    EXPECT_NE(std::find(rebuilt->begin(), rebuilt->end(), fresh), rebuilt->end()) << "combos refreshed";
    ExpectClosedAndRunning();
}

// Releases that must leave the choice as it was.
TEST_F(AbilityChoice, ReleasesThatCannotTakeTheOfferDoNothing) {
    struct Case {
        const char* name;
        T offer;
        bool select;
        GameState state;
        std::size_t hero, slot;  // where the release lands
    };
    // The archer holds fire in slot 0 and frost in slot 1; the mage's slots are empty.
    const Case cases[] = {
        {"another type in the slot", T::FROST, true, GameState::IN_GAME, 0, 0},
        {"the type sits in another slot of the hero", T::FIRE, true, GameState::IN_GAME, 0, 2},
        {"an empty slot without the add icon (the type is on another hero)", T::FIRE, true, GameState::IN_GAME, 1, 0},
        {"no card selected", T::ELECTRIC, false, GameState::IN_GAME, 1, 0},
        {"not in the match", T::ELECTRIC, true, GameState::WIN, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch();
        HeroController& mage = AddHero(HeroType::MAGE);
        Frames(1);
        Fill(*Slots(Hero(0))[0], T::FIRE, 2);
        Fill(*Slots(Hero(0))[1], T::FROST, 1);
        if (c.select) Select(0, c.offer);
        (void)mage;
        SlotController& target = *Slots(Hero(c.hero))[c.slot];
        const AbilityPtr before = target.GetCurrentAbility();
        const int beforeLevel = before ? before->upgradeLevel : 0;
        const std::size_t chosen = manager().GetChosenAbilities().size();
        DataState::gameState = c.state;
        target.OnPointerUp();
        DataState::gameState = GameState::IN_GAME;
        EXPECT_EQ(target.GetCurrentAbility(), before);
        if (before) {
            EXPECT_EQ(before->upgradeLevel, beforeLevel);
        }
        EXPECT_EQ(manager().GetChosenAbilities().size(), chosen);
        EXPECT_TRUE(manager().IsPanelShown());
        EXPECT_TRUE(game().GetMatch().IsPaused());
    }
}

// The reroll: 10 of the match money for three new offers, once until the panel next closes, and
// only while the money covers the price.
TEST_F(AbilityChoice, RerollPaysTenForNewOffersOncePerOpening) {
    StartMatch();
    platform::Button& button = *reroll().gameObject()->GetComponentInChildren<platform::Button>(true);
    for (auto [money, tappable] : {std::pair{9, false}, std::pair{10, true}, std::pair{12, true}}) {
        ProfileDatabase::SetMoneyInGameCount(money);
        reroll().RefreshButtonState();
        EXPECT_EQ(button.interactable, tappable) << money;
    }
    std::vector<AbilityPtr> before = ShownOffers();
    button.onClick.Invoke();
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 2);
    EXPECT_EQ(hud().moneyInGameText->text, "2");
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(reroll().IsShown());
    std::vector<AbilityPtr> after = ShownOffers();
    ASSERT_EQ(after.size(), 3u);
    std::set<T> types;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(after[i], before[i]) << "a new record on card " << i;
        types.insert(after[i]->abilityType);
    }
    EXPECT_EQ(types.size(), 3u);
    EXPECT_TRUE(manager().IsPanelShown());

    // Not enough money: nothing is paid and nothing redrawn.
    reroll().OnReRoll();
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 2);
    EXPECT_EQ(ShownOffers(), after);

    manager().HidePanel();
    EXPECT_TRUE(reroll().IsShown()) << "back once the panel has closed";
}

// Opening: a level-up's opening pays 5 and shows the offers drawn at the last closing; the keys
// "s" (open) and "space" (close) do what the panel's own calls do.
TEST_F(AbilityChoice, KeysOpenAndCloseAndALevelUpOpeningPaysFive) {
    StartMatch();
    PressKey("space");
    ExpectClosedAndRunning();
    const std::vector<AbilityPtr> drawn = ShownOffers();
    ASSERT_EQ(drawn.size(), 3u);
    ProfileDatabase::SetMoneyInGameCount(7);
    PressKey("s");
    EXPECT_TRUE(manager().IsPanelShown());
    EXPECT_TRUE(game().GetMatch().IsPaused());
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 12);
    EXPECT_EQ(hud().moneyInGameText->text, "12");
    EXPECT_TRUE(reroll().gameObject()->GetComponentInChildren<platform::Button>(true)->interactable);
    EXPECT_EQ(ShownOffers(), drawn) << "opening does not draw";
}

}  // namespace
