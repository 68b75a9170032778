/*
 * Runs one slot of a hero's row: it holds an ability, draws its state and builds the list of
 * abilities that fire together from it. Awake stores the scale, the drawing orders and the first
 * empty list that the other methods rely on. A tap goes to OnPointerUp, which places the selected
 * offer or levels up the held ability, closes the choice and asks the cart to refresh combos and
 * links. RefreshComboAbilities reads the neighbours through the hero's row, so the slot indices
 * must be right by then.
 */
#include "battle/SlotController.h"

#include <nlohmann/json.hpp>
#include <string>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/LinkController.h"
#include "battle/UpIconController.h"
#include "data/AbilityHelpers.h"
#include "match/DataState.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "sound/GameSounds.h"

namespace {
constexpr float kPulseScale = 1.2f;
// One way only: growing and shrinking back take 0.3 s together.
constexpr float kPulseSeconds = 0.15f;
constexpr float kAddIconScale = 0.85f;
constexpr float kAddIconSeconds = 0.325f;
}  // namespace

void SlotController::Awake() {
    // Read before any pulse has touched the icon, as this is the size that ending a pulse
    // restores.
    if (abilityIcon) _initialScale = abilityIcon->transform().localScale();
    _collider = gameObject()->GetComponent<platform::Collider>();
    _heroController = gameObject()->GetComponentInParent<HeroController>(true);
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::RendererComponent>(true)) {
        _spritesChildren.emplace_back(renderer);
        // The two lists run in step: entry i here is the order of renderer i, so they must grow
        // together.
        _spritesChildrenOrderSaved.push_back(renderer->sortingOrder);
    }
    // Gives Describe a list to walk before the first refresh.
    _comboAbilities = std::make_shared<AbilityList>();
}

void SlotController::SetAbility(AbilityPtr ability) {
    _currentAbility = std::move(ability);
    // Null empties the slot's record but leaves the pictures as they are; HideAddIcon is what
    // clears an empty slot's icon.
    if (!_currentAbility) return;
    if (abilityIcon) abilityIcon->sprite = _currentAbility->GetIconSprite();
    if (abilityBackgroundIcon) abilityBackgroundIcon->sprite = _currentAbility->GetAbilityBackgroundIconSprite(false);
    if (upgradeLevelText) {
        // The text's parent is switched on as well, since a text under an inactive parent would
        // not show.
        if (platform::Transform* parent = upgradeLevelText->transform().parent()) parent->gameObject()->SetActive(true);
        upgradeLevelText->text = std::to_string(_currentAbility->upgradeLevel);
    }
}

// --- on and off ------------------------------------------------------------------------------------

void SlotController::EnableSlot(const platform::Callback& onEnable) {
    // A slot that is already on neither calls onEnable again nor starts a second pulse.
    if (_isEnabled) return;
    _isEnabled = true;
    if (containerIcon) containerIcon->sprite = platform::Resources::LoadSprite("Images/slot-enable");
    if (onEnable) onEnable();
    // Tested after the callback because that may have changed the ability or ended this slot. An
    // empty slot lights up without a pulse.
    if (!_currentAbility || isDestroying()) return;
    // Raised so the growing slot draws above what surrounds it; the sequence's last step puts the
    // orders back.
    IncreaseSortingOrderSpritesChildren(ENABLED_ORDER_RAISE);
    platform::Tweens::NewSequence()
        .Append(platform::TransformTweens::Scale(transform(), platform::Vector3(kPulseScale), kPulseSeconds))
        .Append(platform::TransformTweens::Scale(transform(), platform::Vector3(1.f), kPulseSeconds))
        .AppendCallback(this, [this] { ResetSortingOrderSpritesChildren(); });
}

void SlotController::DisableSlot() {
    if (!_isEnabled) return;
    _isEnabled = false;
    if (containerIcon) containerIcon->sprite = platform::Resources::LoadSprite("Images/slot-disable");
}

// --- level-up icons --------------------------------------------------------------------------------

void SlotController::ShowAddIcon() {
    // Only an empty slot invites a placement, and a second call while the icon shows must not
    // start another pulse.
    if (_currentAbility || _isShowAddIcon || !abilityIcon) return;
    _isShowAddIcon = true;
    abilityIcon->sprite = platform::Resources::LoadSprite("Images/icon-add");
    if (_addIconPulse.IsActive()) {
        // A pulse can be stopped at any size, so the scale is reset; the next one would otherwise
        // shrink from the wrong start.
        abilityIcon->transform().SetLocalScale(_initialScale);
        _addIconPulse.Kill();
    }
    // Loops without end between full size and 0.85 of it, so the handle is kept: nothing but Kill
    // stops it.
    _addIconPulse = platform::TransformTweens::Scale(abilityIcon->transform(), _initialScale * kAddIconScale, kAddIconSeconds)
                        .SetLoops(-1, platform::LoopType::Yoyo)
                        .SetUpdate(true);
}

// An empty slot loses its picture; a filled one keeps the ability's icon and only gets its size
// back.
void SlotController::HideAddIcon() {
    _isShowAddIcon = false;
    if (!abilityIcon) return;
    if (!_currentAbility) {
        abilityIcon->sprite = nullptr;
        abilityIcon->transform().SetLocalScale(_initialScale);
        _addIconPulse.Kill();  // an empty slot's pulse has nothing left to show
    } else if (_addIconPulse.IsActive()) {
        abilityIcon->transform().SetLocalScale(_initialScale);
        _addIconPulse.Kill();
    }
}

void SlotController::ShowLevelUpIcon() {
    if (!abilityIcon) return;
    // Earlier icons go first, so repeated calls leave one live icon.
    for (auto* icon : gameObject()->GetComponentsInChildren<UpIconController>(true)) platform::Destroy(icon->gameObject());
    platform::Resources::Instantiate("Prefabs/UpIcon", &abilityIcon->transform());
}

// --- drawing order ---------------------------------------------------------------------------------

void SlotController::IncreaseSortingOrderSpritesChildren(int value) {
    for (auto& renderer : _spritesChildren)
        if (renderer) renderer->sortingOrder += value;
}

// Writes back the saved orders instead of subtracting the raise, so two raises in a row still end
// at the right values.
void SlotController::ResetSortingOrderSpritesChildren() {
    for (std::size_t i = 0; i < _spritesChildren.size(); ++i)
        if (auto* renderer = _spritesChildren[i].get()) renderer->sortingOrder = _spritesChildrenOrderSaved[i];
}

// --- place in the row ------------------------------------------------------------------------------

void SlotController::SetIndex(int i, bool refreshPosition) {
    index = i;
    // Cleared first, so a slot that finds no link with its new index does not hold on to the old
    // one.
    linkController = nullptr;
    if (platform::Transform* row = transform().parent()) {
        for (int c = 0; c < row->childCount(); ++c) {
            auto* link = row->GetChild(c)->gameObject()->GetComponent<LinkController>();
            if (link && link->index == i) {
                linkController = link;
                break;
            }
        }
    }
    if (refreshPosition) {
        const platform::Vector3 p = transform().localPosition();
        // Centres the slot across the row and keeps its height; only the depth follows the index.
        transform().SetLocalPosition({0.f, p.y, RowZ(i)});
    }
    // Done once the new index is set, so the hero refreshes its slots with this one in its new
    // place.
    if (auto* hero = _heroController.get()) hero->RefreshSlotControllers();
}

void SlotController::SetHeroController(HeroController* hero) { _heroController = hero; }

void SlotController::EnableCollider() {
    if (auto* c = _collider.get()) c->enabled = true;
}
void SlotController::DisableCollider() {
    if (auto* c = _collider.get()) c->enabled = false;
}
bool SlotController::IsColliderEnabled() const {
    auto* c = _collider.get();
    return c && c->enabled;
}

// --- placing the chosen offer -------------------------------------------------------------------

void SlotController::OnPointerUp() {
    if (DataState::gameState != GameState::IN_GAME) return;
    auto* game = gameObject()->scene().FindObjectOfType<GameManager>(true);
    if (!game) return;
    Match& match = game->GetMatch();
    const AbilityPtr offer = match.GetSelectedOffer();
    if (!offer) return;
    // A filled slot takes only an offer of the ability it holds.
    if (_currentAbility && _currentAbility->abilityType != offer->abilityType) return;
    HeroController* hero = _heroController.get();
    SlotController* target = hero ? hero->GetSlotControllerToLevelUp(*offer) : nullptr;
    // If the hero has another slot to level up with this offer, the tap here does nothing.
    if (target && target != this) return;

    const bool upgrade = target == this;
    if (upgrade) {
        // Every list sharing the held record sees its new level; the slot then holds a fresh one.
        _currentAbility->upgradeLevel += 1;
        // The new record is made at the raised level: from level 1, the old record and the new one
        // both say 2.
        SetAbility(AbilityHelpers::GetAbilityData(offer->abilityType, _currentAbility->upgradeLevel));
        platform::Resources::Instantiate("Prefabs/ParticleSystem/LevelUpAbility", transform().position(),
                                         platform::math::Euler(90, 0, 0));
        for (auto* icon : gameObject()->GetComponentsInChildren<UpIconController>(true)) platform::Destroy(icon->gameObject());
    } else {
        // Without an upgrade, the slot takes the offer only while its add icon is showing.
        if (!_isShowAddIcon) return;
        SetAbility(offer);
    }
    GameSounds::Play(SoundId::ABILITY_PLACED);
    // After an upgrade this is the fresh record made above, otherwise the offer itself.
    match.ChooseOffer(_currentAbility);  // the choice closes
    // Must follow SetAbility: with the slot still empty, this would wipe the icon instead of
    // keeping the new one.
    HideAddIcon();
    // A placed or upgraded ability fires with its neighbours from the next sweep on.
    if (CartController* cart = gameObject()->GetComponentInParent<CartController>(true)) cart->RefreshAllCombosAndLinks();
    // Told last, so listeners find the choice closed and the combos and links refresh already
    // requested.
    match.onAbilityPlaced.Invoke(upgrade);
}

// --- combo list ------------------------------------------------------------------------------------

void SlotController::RefreshComboAbilities() {
    // An empty slot keeps the list it had before.
    if (!_currentAbility) {
        platform::Debug::LogWarning("Current ability is null. Combo check aborted.");
        return;
    }
    // Built apart and swapped in at the end: shots in flight still hold the old list and must not
    // see it change.
    auto combo = std::make_shared<AbilityList>();
    // The slot's own ability goes first, and that place matters: a shot takes its level bonus and
    // trail colour from the first entry.
    combo->push_back(_currentAbility);
    HeroController* hero = _heroController.get();
    try {
        // Without a hero the row is empty and the combo is this slot's ability alone.
        const auto& row = hero ? hero->GetSlotControllers() : std::vector<platform::Handle<SlotController>>{};
        // Looks at up to three slots with lower indices, nearest first. For index 4 it checks 3, 2
        // and 1; if 3 shares the category and 2 does not, the list ends with two abilities and 1
        // is not looked at.
        for (int k = 1; k <= 3; ++k) {
            const int check = index - k;
            if (check < 0) break;
            SlotController* found = nullptr;
            for (const auto& slot : row)
                if (slot && slot->index == check) {
                    found = slot.get();
                    break;
                }
            // An index that no slot has is passed over, while an empty slot or another category
            // ends the run.
            if (!found) continue;
            const AbilityPtr& other = found->GetCurrentAbility();
            if (!other || other->abilityCategory != _currentAbility->abilityCategory) break;
            combo->push_back(other);
        }
    } catch (const std::exception&) {
        platform::Debug::LogError("[Combo Error] Failed to refresh combo abilities");  // keeps what was built
    }
    _comboAbilities = std::move(combo);
}

void SlotController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["index"] = index;
    if (auto* hero = _heroController.get()) out["hero"] = hero->gameObject()->name;
    if (_currentAbility)
        out["ability"] = {{"type", _currentAbility->name}, {"level", _currentAbility->upgradeLevel}};
    else
        out["ability"] = nullptr;
    nlohmann::json combo = nlohmann::json::array();
    for (const auto& a : *_comboAbilities) combo.push_back(a ? a->name : "");
    out["combo"] = combo;
    out["lit"] = _isEnabled;
    out["addIcon"] = _isShowAddIcon;
    bool upIcon = false;
    // An icon told to go may still be among the children, so those being destroyed do not count.
    for (auto* icon : gameObject()->GetComponentsInChildren<UpIconController>(true))
        upIcon = upIcon || !icon->gameObject()->isDestroying();
    out["upIcon"] = upIcon;
    out["colliderOn"] = IsColliderEnabled();
}
