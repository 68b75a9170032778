/*
 * Moves this object to the place its target holds when PlayAction is called, then runs the
 * optional callback and destroys the object.
 */
#include "tutorial/ActionMoveController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "tutorial/TutorialActionController.h"

void ActionMoveController::PlayAction(bool isTargetWorldPosition) {
    platform::Transform* goalTransform = target.get();
    if (!goalTransform) return;
    // The goal is read once here, so a target that moves during the tween is not followed.
    const platform::Vector3 goal = isTargetWorldPosition ? TutorialActionController::ScreenPointOf(goalTransform->position())
                                                         : goalTransform->position();
    platform::TransformTweens::Move(transform(), goal, MOVE_DURATION).OnComplete(this, [this] {
        if (onHitTarget) onHitTarget();
        platform::Destroy(gameObject());
    });
}
