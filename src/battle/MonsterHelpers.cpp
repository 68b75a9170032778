/*
 * Turns a monster type into an object in the scene: the type picks a name, the name completes a
 * template path, and the copy made from it is searched for its controller. Nothing is kept between
 * calls, and callers must check the result for null.
 */
#include "battle/MonsterHelpers.h"

#include "battle/MonsterController.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {
// Keep the trailing slash, as the name is appended directly.
constexpr const char* kTemplateFolder = "Prefabs/Monster/";
}

std::string MonsterHelpers::GetMonsterName(MonsterType monsterType) {
    // Names count from 1 but enum values from 0: MONSTER_3 holds 2 and gives "monster-3".
    switch (monsterType) {
        case MonsterType::MONSTER_1: return "monster-1";
        case MonsterType::MONSTER_2: return "monster-2";
        case MonsterType::MONSTER_3: return "monster-3";
        case MonsterType::MONSTER_4: return "monster-4";
        case MonsterType::MONSTER_5: return "monster-5";
        case MonsterType::MONSTER_6: return "monster-6";
        case MonsterType::MONSTER_7: return "monster-7";
        case MonsterType::MONSTER_8: return "monster-8";
        case MonsterType::MONSTER_9: return "monster-9";
    }
    return "monster-";
}

MonsterController* MonsterHelpers::GetMonsterController(MonsterType monsterType, const platform::Vector3& position,
                                                        const platform::Quaternion& rotation,
                                                        platform::Transform* parent) {
    const std::string path = kTemplateFolder + GetMonsterName(monsterType);
    platform::GameObject* copy = platform::Resources::Instantiate(path, position, rotation, parent);
    if (!copy) return nullptr;
    auto* monster = copy->GetComponent<MonsterController>();
    if (!monster) {
        platform::Debug::LogError("Template '" + path + "' has no MonsterController");
        platform::Destroy(copy);
    }
    // Still null after the branch above, so the destroyed copy is not handed out.
    return monster;
}
