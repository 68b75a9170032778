#pragma once
// One ability slot in a hero's row. A slot holds at most one ability and, once filled, stays filled
// for the match (an upgrade raises the held record's level in place). The hero's attack sweep
// switches one slot of the row on at a time; switching on fires the slot's combo list (its own
// ability, then up to three same-colour abilities directly behind it). During a level-up a slot may
// show the add icon (it can take the chosen ability) or the up icon (its ability would level up).
//
// Row geometry: a slot of index i stands at local z = ROW_STEP * i + ROW_ORIGIN in its row.
#include <cstdint>
#include <vector>

#include "data/Ability.h"
#include "platform/core/Component.h"
#include "platform/core/InlineFunction.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class RendererComponent;
class SpriteRenderer;
class TextMesh;
}  // namespace platform
class HeroController;
class LinkController;

class SlotController : public platform::Behaviour {
public:
    static constexpr float ROW_STEP = 7.8f;
    static constexpr float ROW_ORIGIN = -10.85f;
    static constexpr int ENABLED_ORDER_RAISE = 10;
    static constexpr float RowZ(int index) { return ROW_STEP * float(index) + ROW_ORIGIN; }

    std::int32_t index = 0;
    platform::Handle<LinkController> linkController;  // between this slot and the one of index - 1
    platform::Handle<platform::SpriteRenderer> containerIcon;
    platform::Handle<platform::SpriteRenderer> abilityIcon;
    platform::Handle<platform::SpriteRenderer> abilityBackgroundIcon;
    platform::Handle<platform::TextMesh> upgradeLevelText;  // its parent is hidden while the slot is empty

    void Awake() override;

    void SetAbility(AbilityPtr ability);
    const AbilityPtr& GetCurrentAbility() const { return _currentAbility; }
    // The list this slot fires. A rebuild makes a new list object, so shots already flying keep
    // the list they were fired with.
    const AbilityListPtr& GetComboAbilities() const { return _comboAbilities; }
    bool IsDragging() const { return _isDragging; }
    void SetDragging(bool dragging) { _isDragging = dragging; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsShowingAddIcon() const { return _isShowAddIcon; }

    // Already on: nothing, and onEnable is not called. Otherwise the on frame, onEnable, and for a
    // filled slot a short grow-and-back pulse drawn above its neighbours.
    void EnableSlot(const platform::Callback& onEnable);
    void DisableSlot();

    // Only on an empty slot; a second call keeps the one pulse running (on unscaled time, so it
    // pulses through the level-up pause).
    void ShowAddIcon();
    void HideAddIcon();
    // Replaces any up icon below the slot by a fresh one on the ability icon.
    void ShowLevelUpIcon();

    void IncreaseSortingOrderSpritesChildren(int value);
    void ResetSortingOrderSpritesChildren();

    // index = i, the link marker of index i from the row, optionally the row position; then the
    // hero rebuilds its row.
    void SetIndex(int i, bool refreshPosition);
    void SetHeroController(HeroController* hero);
    HeroController* GetHeroController() const { return _heroController.get(); }

    void EnableCollider();
    void DisableCollider();
    bool IsColliderEnabled() const;

    // Own ability first, then the abilities of index - 1, - 2, - 3 while they share its colour (a
    // missing index is skipped, an empty or other-colour slot ends the run). On an empty slot
    // the list is left as it was and a warning is logged.
    void RefreshComboAbilities();

    // A tap on the slot while the match has a selected offer: places it in an empty slot that
    // shows the add icon, or upgrades the slot that already holds that type; the match is told
    // (Match::ChooseOffer, which closes the choice, then onAbilityPlaced).
    void OnPointerUp() override;

    void Describe(nlohmann::json& out) const override;

private:
    AbilityPtr _currentAbility;
    AbilityListPtr _comboAbilities = std::make_shared<AbilityList>();
    bool _isEnabled = false;
    bool _isShowAddIcon = false;
    bool _isDragging = false;
    platform::Vector3 _initialScale{1.f};
    platform::Handle<HeroController> _heroController;
    std::vector<platform::Handle<platform::RendererComponent>> _spritesChildren;
    std::vector<int> _spritesChildrenOrderSaved;
    platform::Handle<platform::Collider> _collider;
    platform::Tween _addIconPulse;
};
