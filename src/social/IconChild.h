#pragma once
// One cell of the profile popup's icon grid: the profile icon number it stands for, and a border
// shown while it is the chosen one.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class IconChild : public platform::Behaviour {
public:
    std::int32_t index = 0;
    platform::Handle<platform::GameObject> border;

    void Select();
    void Deselect();
    // The first button among the cell's children (its own object included), inactive ones too.
    platform::Button* GetButton() const;
    bool IsSelected() const;

    void Describe(nlohmann::json& out) const override;
};
