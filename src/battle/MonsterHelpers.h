#pragma once
// The monster catalogue: each monster type's name and object template ("Prefabs/Monster/monster-N").
#include <string>

#include "match/MonsterType.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}
class MonsterController;

class MonsterHelpers {
public:
    MonsterHelpers() = delete;

    // "monster-1" for MONSTER_1 up to "monster-9" for MONSTER_9; "monster-" alone for a value
    // outside the enumeration.
    static std::string GetMonsterName(MonsterType monsterType);

    // Makes a copy of the type's template at a world position and rotation under parent and
    // returns its controller. A missing template (logged by the asset loader) or a template
    // without a MonsterController gives nullptr; a copy without a controller is destroyed again.
    static MonsterController* GetMonsterController(MonsterType monsterType, const platform::Vector3& position,
                                                   const platform::Quaternion& rotation,
                                                   platform::Transform* parent);
};
