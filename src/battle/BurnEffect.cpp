/*
 * Sends each burn tick through the monster's TakeDamage, and holds the ticks while the match of
 * the GameManager found in Awake is paused.
 */
#include "battle/BurnEffect.h"

#include "battle/GameManager.h"
#include "battle/MonsterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void BurnEffect::Awake() {
    LingeringEffect::Awake();
    _gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true);
}

bool BurnEffect::IsHeld() const {
    GameManager* gm = _gameManager.get();
    // With no manager the burn is not held.
    return gm && gm->GetMatch().IsPaused();
}

void BurnEffect::ApplyBurn() {
    if (MonsterController* m = monster()) m->TakeDamage(float(damage));
}
