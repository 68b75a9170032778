/*
 * AddLink records the pair and, if the marker is not yet placed, starts one sequence that bounces
 * both slots, sets the icon, pops it and brings the slots home. OnIconPopped follows the pop and
 * announces the link to the match. RemoveLink clears the pair and the placed flag, and that flag
 * decides whether the next AddLink animates.
 */
#include "battle/LinkController.h"

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/SlotController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "sound/GameSounds.h"

using platform::TransformTweens;

void LinkController::AddLink(SlotController* current, SlotController* previous) {
    // A missing slot is treated like a dragged one: the link is taken down, so the pair bounces
    // again once it is next linked.
    if (!current || !previous || current->IsDragging() || previous->IsDragging()) {
        RemoveLink();
        return;
    }
    _currentSlotController = current;
    _previousSlotController = previous;
    if (_isPlaced) return;
    // Set when the sequence starts, not when it ends, so a refresh during the bounce cannot start
    // a second one.
    _isPlaced = true;
    GameSounds::Play(SoundId::LINK_FORMED);

    platform::Transform& front = current->transform();
    platform::Transform& rear = previous->transform();
    // Read before any tween moves the slots, because the steps aim at absolute positions. From
    // homes 10 and 4, the front slot goes to 14, 9 and back to 10, the rear one to 0, 5 and back
    // to 4.
    const platform::Vector3 frontHome = front.localPosition();
    const platform::Vector3 rearHome = rear.localPosition();
    // Each Join runs alongside the Append before it, so the slots move in pairs. Three moves and
    // the interval take 4 * 0.15 = 0.6 s.
    platform::Tweens::NewSequence()
        .Append(TransformTweens::LocalMoveZ(front, frontHome.z + BOUNCE_APART, STEP_SECONDS))
        .Join(TransformTweens::LocalMoveZ(rear, rearHome.z - BOUNCE_APART, STEP_SECONDS))
        .Append(TransformTweens::LocalMoveZ(front, frontHome.z - BOUNCE_BACK, STEP_SECONDS).SetEase(platform::Ease::OutBounce))
        .Join(TransformTweens::LocalMoveZ(rear, rearHome.z + BOUNCE_BACK, STEP_SECONDS).SetEase(platform::Ease::OutBounce))
        .AppendCallback(this,
                        [this] {
                            // The slot is looked up when the callback runs, so a pair replaced
                            // during the bounce shows its own icon and a cleared one shows none.
                            SetIcon(_previousSlotController ? _previousSlotController->GetCurrentAbility() : nullptr);
                            if (!iconContainer) return;
                            // This tween is not part of the sequence, which therefore needs the
                            // interval below to wait for it.
                            TransformTweens::Scale(iconContainer->transform(), platform::Vector3(ICON_POP_SCALE), STEP_SECONDS)
                                .OnComplete(this, [this] { OnIconPopped(); });
                        })
        .AppendInterval(STEP_SECONDS)  // the icon's pop
        .Append(TransformTweens::LocalMove(front, frontHome, STEP_SECONDS))
        .Join(TransformTweens::LocalMove(rear, rearHome, STEP_SECONDS))
        .SetTarget(*this);
}

// The match's listeners hear of the link here, after the pop, and not at AddLink. Without a
// container there is neither event nor particle.
void LinkController::OnIconPopped() {
    if (!iconContainer) return;
    if (auto* game = gameObject()->scene().FindObjectOfType<GameManager>(true)) game->GetMatch().onLinkFormed.Invoke();
    platform::Resources::Instantiate("Prefabs/ParticleSystem/LinkParticle", &iconContainer->transform());
    TransformTweens::Scale(iconContainer->transform(), platform::Vector3(ICON_REST_SCALE), STEP_SECONDS);
}

void LinkController::RemoveLink() {
    _currentSlotController = nullptr;
    _previousSlotController = nullptr;
    _isPlaced = false;
    // The icon may be in the middle of its pop, at up to 0.87 * 1.8 = 1.566, so its resting scale
    // is restored.
    if (iconContainer) iconContainer->transform().SetLocalScale(platform::Vector3(ICON_REST_SCALE));
    SetIcon(nullptr);
}

void LinkController::SetIcon(const AbilityPtr& ability) {
    if (iconContainer) iconContainer->sprite = ability ? ability->GetLinkAbilityCategoryIconSprite() : nullptr;
    if (icon) icon->gameObject()->SetActive(ability != nullptr);
}

void LinkController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["index"] = index;
    // True from the start of the bounce, before the icon appears.
    out["shown"] = _isPlaced;
    auto* front = _currentSlotController.get();
    auto* rear = _previousSlotController.get();
    if (front && rear)
        out["pair"] = {front->index, rear->index};
    else
        out["pair"] = nullptr;
}
