/*
 * Carries out one poison tick: damage first, then the puff effect.
 */
#include "battle/PoisonEffect.h"

#include "battle/MonsterController.h"

void PoisonEffect::ApplyPoison() {
    if (MonsterController* m = monster()) m->TakeDamage(float(damage));
    ShowOnMonster("Prefabs/ParticleSystem/PoisonEffect");
}
