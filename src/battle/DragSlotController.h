#pragma once
// Lets the player rearrange slots by dragging them: along a hero's row to change their order (and
// so the combo lists and links), and sideways onto another hero's row to trade places with that
// hero's slot of the same index. It sits on the slot's own object, next to its SlotController and
// pointer collider; the hero attaches it to every slot while the level-up choice holds no selected
// offer and destroys it while one is held.
//
// Contracts:
//  - The three pointer handlers act only while the game state is IN_GAME. A press while a press
//    is already active, and a drag without an active press, are ignored.
//  - A press stops every hero's sweep (the cart's PauseCooldown), enlarges the slot to
//    PRESS_SCALE and draws it ORDER_RAISE above its neighbours. The release restores both, and
//    restarts the sweeps unless the battle is paused (the level-up choice being open).
//  - While dragged, the slot follows the pointer on the x-z plane (keeping the grip offset of the
//    press and its own height); every drag step re-indexes the rows, which snaps the other slots
//    onto the grid positions of their new indices and rebuilds the cart's combos and links. The
//    dragged slot itself only takes its new index value until the release, so the links touching
//    it stay hidden while it moves.
//  - Over another hero (the one nearest in world x, the earlier hero of the cart on a tie), the
//    dragged slot trades rows with that hero's slot of the same index; without such a slot it
//    stays in its own row.
//  - A release, with or without motion, snaps the slot to its home: the grid position of its
//    index in the row that holds it.
//
// Pointer positions are the pointer's screen position seen by the main camera at screen depth 0.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class CartController;
class HeroController;
class SlotController;

class DragSlotController : public platform::Behaviour {
public:
    static constexpr float PRESS_SCALE = 1.25f;
    static constexpr int ORDER_RAISE = 10;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    bool IsDragging() const { return _isDragging; }
    // World position: x and y as remembered, z the world z of the grid position of the slot's
    // current index in the row that holds it.
    platform::Vector3 GetInitialPosition() const;
    // The slot's current world position becomes its home.
    void UpdateInitialPosition();
    // For every hero of the cart in roster order: the row sorted by world z, front first, gets the
    // indices count - 1 down to 0; then the cart rebuilds every combo list and link.
    void RefreshIndex();
    // Trades rows with the nearest hero's slot of the same index when the slot has moved over
    // another hero; nothing otherwise.
    void UpdateColumnIfNeeded();

    HeroController* GetHeroController() const { return _heroController.get(); }

    void Describe(nlohmann::json& out) const override;

private:
    platform::Vector3 PointerWorldPosition() const;
    HeroController* NearestHeroInX() const;
    // The hero now holding the other slot takes over its drag behaviour's bookkeeping too.
    static void Adopt(SlotController& slot, HeroController* hero);

    bool _isDragging = false;
    platform::Vector3 _offset{0.f};
    platform::Handle<SlotController> _slotController;
    platform::Handle<CartController> _cartController;
    platform::Handle<HeroController> _heroController;
    platform::Vector3 _initialPosition{0.f};
};
