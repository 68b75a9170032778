/*
 * Turns a press, drag steps and a release into a new order of the slots. A press records the grip
 * offset and pauses the sweeps; each drag step moves the slot, tries a trade with another hero's
 * row and then numbers the rows again by world z; the release sends the slot home and numbers them
 * a last time. Home combines a remembered x and y with a z worked out from the slot's index and
 * parent row, so it shifts whenever either changes. Whatever moves a slot to another row must
 * therefore also update its remembered position and hero.
 */
#include "battle/DragSlotController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/SlotController.h"
#include "match/DataState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"

using platform::Vector3;

namespace {

bool InGame() { return DataState::gameState == GameState::IN_GAME; }

// Two missing heroes count as the same and a single missing one as different, so a slot without a
// known hero can still be given one by a trade.
bool SameHero(const HeroController* a, const HeroController* b) {
    if (!a || !b) return a == b;
    // The cart never carries two heroes of one type.
    return a->GetCurrentHero().heroType == b->GetCurrentHero().heroType;
}

}  // namespace

// --- creation --------------------------------------------------------------------------------------

void DragSlotController::Awake() {
    _cartController = gameObject()->GetComponentInParent<CartController>(true);
    _heroController = gameObject()->GetComponentInParent<HeroController>(true);
    _slotController = gameObject()->GetComponent<SlotController>();
    UpdateInitialPosition();
}

// Destroyed in the middle of a press (the choice took an offer meanwhile): the slot must not stay
// enlarged, on top and marked as dragged. Its place and the sweeps are left to whoever follows.
void DragSlotController::OnDestroy() {
    if (!_isDragging) return;
    _isDragging = false;
    if (SlotController* slot = _slotController.get()) {
        slot->transform().SetLocalScale(Vector3(1.f));
        slot->SetDragging(false);
        slot->ResetSortingOrderSpritesChildren();
    }
}

// --- home ------------------------------------------------------------------------------------------

Vector3 DragSlotController::GetInitialPosition() const {
    const SlotController* slot = _slotController.get();
    if (!slot) return _initialPosition;
    // RowZ is a place in the row's own space and goes through the parent to become a world z. A
    // slot without a parent uses it unchanged.
    const float gridZ = SlotController::RowZ(slot->index);
    float z = gridZ;
    if (const platform::Transform* row = transform().parent())
        z = row->TransformPoint({0.f, transform().localPosition().y, gridZ}).z;
    return {_initialPosition.x, _initialPosition.y, z};
}

void DragSlotController::UpdateInitialPosition() { _initialPosition = transform().position(); }

// --- pointer ---------------------------------------------------------------------------------------

Vector3 DragSlotController::PointerWorldPosition() const {
    // While a pointer event is being handled its own position is used; otherwise the position is
    // asked of the input layer.
    if (const platform::WorldPointerEventData* event = platform::PointerEvents::current()) return event->worldPosition;
    return platform::Input::PointerWorldPosition();
}

void DragSlotController::OnPointerDown() {
    if (!InGame() || _isDragging) return;
    SlotController* slot = _slotController.get();
    if (!slot) return;
    if (CartController* cart = _cartController.get()) cart->PauseCooldown();
    // Heroes change places on the cart when one joins or leaves; a slot at rest stands at home.
    UpdateInitialPosition();
    // Keeps the slot from jumping to the pointer: a slot at x 10 gripped at x 12 gives -2, so a
    // pointer at 20 puts it at 18.
    _offset = transform().position() - PointerWorldPosition();
    transform().SetLocalScale(Vector3(PRESS_SCALE));
    slot->SetDragging(true);
    slot->IncreaseSortingOrderSpritesChildren(ORDER_RAISE);
    _isDragging = true;
}

void DragSlotController::OnPointerDrag() {
    if (!InGame() || !_isDragging) return;
    const Vector3 pointer = PointerWorldPosition();
    const Vector3 at = transform().position();
    transform().SetPosition({pointer.x + _offset.x, at.y, pointer.z + _offset.z});
    // The trade comes first, so that the numbering below sees the slot in the row it now belongs
    // to.
    UpdateColumnIfNeeded();
    RefreshIndex();
}

void DragSlotController::OnPointerUp() {
    if (!InGame()) return;
    SlotController* slot = _slotController.get();
    if (!slot) return;
    transform().SetLocalScale(Vector3(1.f));
    _isDragging = false;

    // The row that holds the slot decides its hero: a slot let go over a hero it could not trade
    // with is still in its own row.
    HeroController* holder = gameObject()->GetComponentInParent<HeroController>(true);
    HeroController* current = _heroController.get();
    // A trade during the drag already updates _heroController; this covers a slot whose parent row
    // differs from the remembered hero for another reason. Both rows must list their slots anew
    // before they are numbered.
    if (holder && !SameHero(holder, current)) {
        if (current) current->RefreshSlotControllers();
        holder->RefreshSlotControllers();
        _heroController = holder;
    }

    // Uses the index given by the last drag step, and must come before the final RefreshIndex,
    // which sorts by position.
    transform().SetPosition(GetInitialPosition());

    GameManager* gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true);
    if (!(gameManager && gameManager->GetMatch().IsPaused()))
        if (CartController* cart = _cartController.get()) cart->ResumeCooldown();

    // Cleared before RefreshIndex, so that the slot now goes through SetIndex like its neighbours
    // instead of only receiving the number.
    slot->SetDragging(false);
    slot->ResetSortingOrderSpritesChildren();
    RefreshIndex();
}

// --- rows ------------------------------------------------------------------------------------------

void DragSlotController::RefreshIndex() {
    CartController* cart = _cartController.get();
    if (!cart) return;
    // SetIndex rebuilds the hero's row (and the roster may not change here): walk copies.
    const std::vector<platform::Handle<HeroController>> heroes = cart->GetHeroControllers();
    for (const auto& heroHandle : heroes) {
        HeroController* hero = heroHandle.get();
        if (!hero) continue;
        std::vector<SlotController*> row;
        for (const auto& slot : hero->GetSlotControllers())
            if (slot) row.push_back(slot.get());
        std::stable_sort(row.begin(), row.end(), [](const SlotController* a, const SlotController* b) {
            return a->transform().position().z > b->transform().position().z;
        });
        // The row is sorted front first, so numbering runs downwards: slots at z 30, 20 and 10 get
        // 2, 1 and 0.
        int i = int(row.size()) - 1;
        for (SlotController* slot : row) {
            // SetIndex would pull the dragged slot away from the pointer to its grid place, so
            // only the number is stored.
            if (slot->IsDragging())
                slot->index = i;
            else
                slot->SetIndex(i, true);
            --i;
        }
    }
    // Once, after all rows are numbered, because pairs depend on the final indices.
    cart->RefreshAllCombosAndLinks();
}

HeroController* DragSlotController::NearestHeroInX() const {
    CartController* cart = _cartController.get();
    if (!cart) return nullptr;
    const float x = transform().position().x;
    HeroController* best = nullptr;
    float bestDistance = 0.f;
    for (const auto& handle : cart->GetHeroControllers()) {
        HeroController* hero = handle.get();
        if (!hero) continue;
        // Only the sideways distance counts; how far along the row the slot has been dragged does
        // not affect the choice of hero.
        const float d = std::fabs(hero->transform().position().x - x);
        if (!best || d < bestDistance) {
            best = hero;
            bestDistance = d;
        }
    }
    return best;
}

void DragSlotController::UpdateColumnIfNeeded() {
    SlotController* slot = _slotController.get();
    HeroController* target = NearestHeroInX();
    HeroController* current = _heroController.get();
    if (!slot || !target || SameHero(target, current)) return;

    SlotController* other = nullptr;
    for (const auto& handle : target->GetSlotControllers())
        if (handle && handle->index == slot->index) {
            other = handle.get();
            break;
        }
    // Without a partner of the same index nothing has been changed yet, and the slot stays with
    // its hero.
    if (!other || other == slot) return;

    // Must be read before the parents change, since the z is worked out through the present row.
    const Vector3 home = GetInitialPosition();  // in the row this slot is leaving
    platform::Transform& mine = transform();
    platform::Transform& theirs = other->transform();
    platform::Transform* myRow = mine.parent();
    platform::Transform* theirRow = theirs.parent();
    // Both local positions are saved before the parents change, so that each slot can take the
    // other's place in its new row.
    const Vector3 myLocal = mine.localPosition();
    const Vector3 theirLocal = theirs.localPosition();
    mine.SetParent(theirRow, false);
    theirs.SetParent(myRow, false);
    mine.SetLocalPosition(theirLocal);
    theirs.SetLocalPosition(myLocal);

    // The other slot lands where this one came from; this one now lives where the other stood.
    theirs.SetPosition(home);
    // Called while the slot stands in the other's old place, before the next drag step moves it
    // back under the pointer; this gives the release the new row's x and y.
    UpdateInitialPosition();

    std::swap(slot->index, other->index);
    // Both heroes rebuild their slot lists from the new parents before RefreshIndex reads those
    // lists.
    if (current) current->RefreshSlotControllers();
    target->RefreshSlotControllers();
    _heroController = target;
    Adopt(*other, current);
    RefreshIndex();
}

// Called after the other slot has been placed, because its present position is remembered as home.
// With the old hero still recorded, a later drag of that slot would compare against the wrong row.
void DragSlotController::Adopt(SlotController& slot, HeroController* hero) {
    DragSlotController* drag = slot.gameObject()->GetComponent<DragSlotController>();
    if (!drag) return;
    drag->_heroController = hero;
    drag->UpdateInitialPosition();
}

void DragSlotController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["dragging"] = _isDragging;
    if (HeroController* hero = _heroController.get()) out["hero"] = hero->GetCurrentHero().GetHeroName();
    const Vector3 home = GetInitialPosition();
    // The home worked out from the current index, which during a drag differs from where the slot
    // is drawn.
    out["home"] = {home.x, home.y, home.z};
}
