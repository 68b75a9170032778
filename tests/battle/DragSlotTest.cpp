// Dragging slots on the real hero templates, through the engine's pointer path (screen positions
// injected into the input queue, seen by a top-down main camera): a tap snaps and rebuilds, a drag
// along the row re-indexes and moves the links, a drag sideways trades with the nearest hero's
// slot of the same index or stays home, the battle's pause survives a release, and the hero and
// cart attach and detach the behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DragSlotController.h"
#include "battle/HeroTestScene.h"
#include "battle/LinkController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

using battle_testing::HeroBattleTest;
using platform::Vector3;

// Tolerance for places, in world units, and for scales.
constexpr float kNear = 1e-3f;

// Tests speak in world positions: PointerAt turns one into a screen point, injects it and runs a
// frame, and Grab, MoveTo, Drop and Tap are built on it. The first hero, the archer, has its drag
// behaviours attached by SetUp; tests that need a neighbour call AddSecondHero.
class DragTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        platform::Screen::SetSize(540, 960);
        platform::GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 50, 0});
        // Turned to look straight down, so the screen spans the x and z axes in which the slots
        // move.
        cam->transform().SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>().orthographicSize = 40;
        cart->swayAmount = 0;  // rows stay square to the world axes
        a = &AddHero(HeroType::ARCHER);
        Step();
        Attach();
    }

    // Sweeps stopped (no slot pulses its scale behind the test's back), drag behaviours on.
    void Attach() {
        cart->PauseCooldown();
        cart->AddDragsSlotControllers();
        // Gives the new behaviours a frame before the first pointer event.
        Step();
    }

    // The second hero moves the first from x = 0 to -5 and stands at 5 itself. Attach runs again
    // for the whole cart, as the newcomer has no drag behaviours yet and its sweep has to be
    // stopped too.
    HeroController& AddSecondHero() {
        HeroController& hero = AddHero(HeroType::MAGE);
        Step();
        Attach();
        return hero;
    }

    static DragSlotController& Drag(SlotController& slot) {
        auto* drag = slot.gameObject()->GetComponent<DragSlotController>();
        if (!drag) ADD_FAILURE() << "no drag behaviour on " << slot.gameObject()->name;
        return *drag;
    }
    // The parent is read at the moment of the call. Tests that trade slots fetch it before the
    // drag, because a traded slot changes parent.
    static platform::Transform* Row(const HeroController& hero) {
        return hero.GetSlotControllers().front()->transform().parent();
    }
    LinkController* Link(const HeroController& hero, int index) {
        for (LinkController* l : hero.gameObject()->GetComponentsInChildren<LinkController>(true))
            if (l->index == index) return l;
        return nullptr;
    }

    // One pointer event, applied and delivered in the next frame.
    void PointerAt(const Vector3& world, bool down) {
        // Height is dropped: seen from straight above without perspective, it does not shift the
        // screen point.
        const Vector3 s = platform::Camera::main()->WorldToScreenPoint({world.x, 0, world.z});
        platform::Input::InjectPointer({s.x, s.y}, down);
        // Remembered in world units, so that MoveTo knows where to start and Drop releases where
        // the pointer last was.
        _pointer = world;
        Step();
    }
    void Grab(const SlotController& slot) { PointerAt(slot.transform().position(), true); }
    // Held, in a few frames of even steps.
    void MoveTo(float x, float z, int steps = 4) {
        // Copied before the loop because PointerAt overwrites _pointer. Each step is a fraction of
        // the whole way: from z = 0 to 8 in four steps gives 2, 4, 6 and 8.
        const Vector3 from = _pointer;
        for (int k = 1; k <= steps; ++k)
            PointerAt(from + (Vector3(x, 0, z) - from) * (float(k) / float(steps)), true);
    }
    void Drop() { PointerAt(_pointer, false); }
    void Tap(const SlotController& slot) {
        Grab(slot);
        Drop();
    }

    // Checks index, parent, x, z and scale, but not height. It holds only at rest, so let a
    // running bounce finish first.
    static void ExpectOnGrid(const SlotController& slot, int index, const platform::Transform* row) {
        EXPECT_EQ(slot.index, index);
        EXPECT_EQ(slot.transform().parent(), row);
        EXPECT_NEAR(slot.transform().localPosition().x, 0.f, kNear);
        EXPECT_NEAR(slot.transform().localPosition().z, SlotController::RowZ(index), kNear);
        EXPECT_NEAR(slot.transform().localScale().x, 1.f, kNear);
    }

    HeroController* a = nullptr;
    Vector3 _pointer{0.f};
};

TEST_F(DragTest, ATapEnlargesAndLiftsThenSnapsHomeAndRebuildsCombosAndLinks) {
    SlotController& rear = Slot(*a, 0);
    SlotController& front = Slot(*a, 1);
    rear.SetAbility(Ab(AbilityType::FIRE));
    front.SetAbility(Ab(AbilityType::DOUBLE_DAMAGE));  // same colour, no rebuild yet
    Vector3 p = front.transform().localPosition();
    // Without this nudge the slot would already be at home, and the snap on release would go
    // unnoticed.
    front.transform().SetLocalPosition({p.x + 1.f, p.y, p.z + 2.f});  // nudged off its grid place
    const int order = front.abilityIcon->sortingOrder;
    // Attach stopped the sweeps; they have to run here, or the pause on pressing could not be told
    // from the earlier one.
    cart->ResumeCooldown();

    Grab(front);
    EXPECT_TRUE(Drag(front).IsDragging());
    EXPECT_TRUE(front.IsDragging());
    EXPECT_NEAR(front.transform().localScale().x, DragSlotController::PRESS_SCALE, kNear);
    EXPECT_EQ(front.abilityIcon->sortingOrder, order + DragSlotController::ORDER_RAISE);
    EXPECT_TRUE(a->IsCooldownPaused());
    // Setting the abilities alone built no combo, so the one found after the release comes from
    // the release.
    EXPECT_TRUE(front.GetComboAbilities()->empty());

    Drop();
    EXPECT_FALSE(Drag(front).IsDragging());
    EXPECT_FALSE(front.IsDragging());
    EXPECT_EQ(front.abilityIcon->sortingOrder, order);
    EXPECT_FALSE(a->IsCooldownPaused());
    // The slot's own ability comes first, then that of the slot behind it.
    const std::vector<AbilityType> combo{AbilityType::DOUBLE_DAMAGE, AbilityType::FIRE};
    std::vector<AbilityType> got;
    for (const auto& ability : *front.GetComboAbilities()) got.push_back(ability->abilityType);
    EXPECT_EQ(got, combo);
    // The link with index 1 joins slot 1 to slot 0; it is looked up again by index.
    ASSERT_NE(Link(*a, 1), nullptr);
    EXPECT_TRUE(Link(*a, 1)->IsPlaced());

    cart->PauseCooldown();  // no sweep pulse while the new link's bounce plays out
    StepSeconds(1.0);
    ExpectOnGrid(front, 1, Row(*a));
    ExpectOnGrid(rear, 0, Row(*a));
}

TEST_F(DragTest, DraggingIndexZeroPastIndexOneSwapsThemOnTheGrid) {
    SlotController& first = Slot(*a, 0);
    SlotController& second = Slot(*a, 1);
    first.SetAbility(Ab(AbilityType::FIRE));
    second.SetAbility(Ab(AbilityType::FROST));  // another colour: no link bounce moves them
    cart->RefreshAllCombosAndLinks();
    // Read before the drag, because the neighbour moves away while the first slot is still held.
    const float secondZ = second.transform().position().z;

    Grab(first);
    MoveTo(first.transform().position().x, secondZ + 2.f);
    // Passed: the neighbour has already made way; the dragged slot follows the pointer.
    EXPECT_EQ(first.index, 1);
    ExpectOnGrid(second, 0, Row(*a));
    // A wider tolerance than on the grid, since the held slot's place has been through screen
    // coordinates and back.
    EXPECT_NEAR(first.transform().position().z, secondZ + 2.f, 0.01f);

    Drop();
    ExpectOnGrid(first, 1, Row(*a));
    ExpectOnGrid(second, 0, Row(*a));
    // Links belong to places and not to slots: whichever slot ends at index 1 holds link 1, and
    // the one at index 0 has none.
    EXPECT_EQ(first.linkController.get(), Link(*a, 1));
    EXPECT_EQ(second.linkController.get(), nullptr);
    std::vector<SlotController*> row;
    for (const auto& slot : a->GetSlotControllers()) row.push_back(slot.get());
    // The hero lists its slots from the highest index down: 3, 2, 1, 0. The dragged slot now comes
    // third, as index 1.
    EXPECT_EQ(row, (std::vector<SlotController*>{&Slot(*a, 3), &Slot(*a, 2), &first, &second}));
}

TEST_F(DragTest, LinksTouchingADraggedSlotHideAndComeBackWithTheirBounceOnRelease) {
    SlotController& rear = Slot(*a, 0);
    SlotController& front = Slot(*a, 1);
    rear.SetAbility(Ab(AbilityType::FIRE));
    front.SetAbility(Ab(AbilityType::DOUBLE_DAMAGE));
    cart->RefreshAllCombosAndLinks();
    // Lets the bounce started by the refresh end, so that the later one can only come from the
    // release.
    StepSeconds(1.0);
    LinkController* link = Link(*a, 1);
    ASSERT_TRUE(link && link->IsPlaced());

    Grab(front);
    // One unit along the row is too little to change the index, so the link hides because of the
    // drag and not because of a swap.
    MoveTo(front.transform().position().x + 1.f, front.transform().position().z + 1.f, 2);
    EXPECT_FALSE(link->IsPlaced());
    EXPECT_EQ(front.index, 1);

    Drop();
    // Has to follow the release, which sets the sweeps going again.
    cart->PauseCooldown();  // no sweep pulse during the bounce
    EXPECT_TRUE(link->IsPlaced());
    EXPECT_EQ(link->GetCurrentSlotController(), &front);
    EXPECT_EQ(link->GetPreviousSlotController(), &rear);
    // Looks in the middle of the bounce; a second later both slots must be back in place.
    Step(8);
    EXPECT_GT(front.transform().localPosition().z, SlotController::RowZ(1) + 1.f) << "the pair bounces apart";
    StepSeconds(1.0);
    ExpectOnGrid(front, 1, Row(*a));
    ExpectOnGrid(rear, 0, Row(*a));
}

// Heroes stand at x = -5 (the first) and x = 5. Every case reads its slots afresh: a trade leaves
// them where it put them.
TEST_F(DragTest, SidewaysOverTheNearestHeroTradesWithItsSlotOfTheSameIndex) {
    HeroController& b = AddSecondHero();
    struct Case {
        std::string name;
        bool fromFirst;
        float toX;
        bool trades;
    };
    // In the last case the slot stops at x = -1, 4 away from its own hero and 6 from the other, so
    // it goes home.
    const std::vector<Case> cases = {
        {"onto the second hero", true, 5.f, true},
        {"onto the first hero", false, -5.f, true},
        {"short of the middle", true, -1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroController& from = c.fromFirst ? *a : b;
        HeroController& to = c.fromFirst ? b : *a;
        // Rows and slots are fetched before the drag, while parents and indices still describe the
        // starting state.
        platform::Transform* fromRow = Row(from);
        platform::Transform* toRow = Row(to);
        SlotController& dragged = Slot(from, 1);
        SlotController& other = Slot(to, 1);
        dragged.SetAbility(Ab(AbilityType::FIRE));
        other.SetAbility(Ab(AbilityType::FROST));

        Grab(dragged);
        // Keeps the slot's own z, so that only the column can change and the index stays 1.
        MoveTo(c.toX, dragged.transform().position().z);
        Drop();

        // Who should now stand with each hero: after a trade the two slots have changed places,
        // otherwise each is where it began.
        SlotController& inFrom = c.trades ? other : dragged;
        SlotController& inTo = c.trades ? dragged : other;
        ExpectOnGrid(inFrom, 1, fromRow);
        ExpectOnGrid(inTo, 1, toRow);
        EXPECT_NEAR(inFrom.transform().position().x, from.transform().position().x, kNear);
        EXPECT_NEAR(inTo.transform().position().x, to.transform().position().x, kNear);
        EXPECT_EQ(inFrom.GetHeroController(), &from);
        EXPECT_EQ(inTo.GetHeroController(), &to);
        EXPECT_EQ(Drag(inFrom).GetHeroController(), &from);
        EXPECT_EQ(Drag(inTo).GetHeroController(), &to);
        // The remembered home position has to change sides as well, for the dragged slot and for
        // the one it displaced.
        EXPECT_NEAR(Drag(inFrom).GetInitialPosition().x, from.transform().position().x, kNear);
        EXPECT_NEAR(Drag(inTo).GetInitialPosition().x, to.transform().position().x, kNear);
        // Looks through each hero's own list, which must agree with the slots' references to their
        // hero.
        EXPECT_EQ(&Slot(from, 1), &inFrom);
        EXPECT_EQ(&Slot(to, 1), &inTo);
        // A trade is one for one: neither hero may gain, lose or list a slot twice.
        EXPECT_EQ(from.GetSlotControllers().size(), 4u);
        EXPECT_EQ(to.GetSlotControllers().size(), 4u);
    }
}

// Exactly between the two heroes (placed by hand: a pointer's round trip through the screen is
// not exact), the first hero of the cart wins.
TEST_F(DragTest, ATieInXGoesToTheFirstHero) {
    HeroController& b = AddSecondHero();
    // Tried from both sides, as x = 0 is 5 away from either hero. The first hero's slot must stay
    // and the second hero's must cross over, which rules out a tie that simply favours the current
    // owner.
    for (HeroController* from : {a, &b}) {
        SlotController& slot = Slot(*from, 2);
        const Vector3 p = slot.transform().position();
        slot.transform().SetPosition({0.f, p.y, p.z});
        Drag(slot).UpdateColumnIfNeeded();
        EXPECT_EQ(slot.transform().parent(), Row(*a)) << from->GetCurrentHero().GetHeroName();
        EXPECT_EQ(Drag(slot).GetHeroController(), a);
        Drag(slot).RefreshIndex();
    }
}

TEST_F(DragTest, SidewaysOntoAHeroWithoutThatIndexLeavesTheSlotWithItsOwnHero) {
    HeroController& b = AddSecondHero();
    Slot(b, 2).gameObject()->SetActive(false);
    Slot(b, 3).gameObject()->SetActive(false);
    // The hero lists only two slots after this, so index 3 has no partner to trade with.
    b.RefreshSlotControllers();  // a row of two
    SlotController& dragged = Slot(*a, 3);

    Grab(dragged);
    MoveTo(b.transform().position().x, dragged.transform().position().z);
    // Checked while the slot is still held: the refusal happens during the drag, not just on
    // release.
    EXPECT_EQ(dragged.transform().parent(), Row(*a));
    Drop();

    ExpectOnGrid(dragged, 3, Row(*a));
    EXPECT_NEAR(dragged.transform().position().x, a->transform().position().x, kNear);
    EXPECT_EQ(dragged.GetHeroController(), a);
    EXPECT_EQ(Drag(dragged).GetHeroController(), a);
    EXPECT_EQ(a->GetSlotControllers().size(), 4u);
    EXPECT_EQ(b.GetSlotControllers().size(), 2u);
}

TEST_F(DragTest, AReleaseDuringThePausedChoiceLeavesTheSweepsStopped) {
    HeroController& b = AddSecondHero();
    // A release normally resumes the sweeps, as the first tap test shows; while the match is
    // paused it must not.
    gameManager->PauseGame();
    Tap(Slot(*a, 2));
    EXPECT_TRUE(a->IsCooldownPaused());
    EXPECT_TRUE(b.IsCooldownPaused());
    EXPECT_FALSE(Slot(*a, 2).IsDragging());
    ExpectOnGrid(Slot(*a, 2), 2, Row(*a));
}

TEST_F(DragTest, OutsideTheMatchThePointerMovesNothing) {
    // Set after the behaviours are attached, so it is the game state and not a missing behaviour
    // that keeps the slot still.
    DataState::gameState = GameState::MAIN_MENU;
    SlotController& first = Slot(*a, 0);
    const Vector3 home = first.transform().position();
    Grab(first);
    EXPECT_FALSE(Drag(first).IsDragging());
    EXPECT_FALSE(first.IsDragging());
    // Two whole row steps, far enough to pass a neighbour if the drag were accepted.
    MoveTo(home.x, home.z + 2 * SlotController::ROW_STEP);
    Drop();
    EXPECT_NEAR(glm::distance(first.transform().position(), home), 0.f, kNear);
    EXPECT_EQ(first.index, 0);
    EXPECT_NEAR(first.transform().localScale().x, 1.f, kNear);
}

TEST_F(DragTest, HeroesAttachOneBehaviourPerSlotAndDetachThemAll) {
    auto behaviours = [&] {
        std::vector<int> counts;
        for (const auto& slot : a->GetSlotControllers())
            counts.push_back(int(slot->gameObject()->GetComponents<DragSlotController>().size()));
        return counts;
    };
    cart->AddDragsSlotControllers();
    EXPECT_EQ(behaviours(), (std::vector<int>{1, 1, 1, 1})) << "a slot that has one keeps it alone";
    for (const auto& slot : a->GetSlotControllers()) {
        EXPECT_EQ(Drag(*slot).GetHeroController(), a);
        EXPECT_NEAR(glm::distance(Drag(*slot).GetInitialPosition(), slot->transform().position()), 0.f, kNear);
    }

    cart->RemoveDragsSlotControllers();
    // The removed behaviours are counted after a frame, once their destruction has gone through.
    Step();
    EXPECT_EQ(behaviours(), (std::vector<int>{0, 0, 0, 0}));
    Tap(Slot(*a, 0));
    EXPECT_NEAR(Slot(*a, 0).transform().localScale().x, 1.f, kNear);
    // The sweeps are still stopped from Attach; a drag behaviour would have resumed them when the
    // tap ended.
    EXPECT_TRUE(a->IsCooldownPaused()) << "no behaviour, no resume";

    // Detached and attached again within one frame: a fresh behaviour, not the dying one.
    cart->AddDragsSlotControllers();
    Step();
    // No frame passes between the two calls, so the old behaviours are still on the slots when new
    // ones are asked for. Taking a dying one for present would leave 0 per slot after the frame
    // instead of 1.
    cart->RemoveDragsSlotControllers();
    cart->AddDragsSlotControllers();
    Step();
    EXPECT_EQ(behaviours(), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
