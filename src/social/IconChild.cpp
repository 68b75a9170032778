/*
 * Keeps the selection of one icon cell in its border's active switch alone: selecting and
 * deselecting flip it, and IsSelected reads it back for Describe.
 */
#include "social/IconChild.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void IconChild::Select() {
    if (platform::GameObject* b = border.get()) b->SetActive(true);
}

void IconChild::Deselect() {
    if (platform::GameObject* b = border.get()) b->SetActive(false);
}

platform::Button* IconChild::GetButton() const { return gameObject()->GetComponentInChildren<platform::Button>(true); }

bool IconChild::IsSelected() const {
    const platform::GameObject* b = border.get();
    // A cell without a border reports unselected, even after Select.
    return b && b->activeSelf();
}

void IconChild::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["index"] = index;
    out["selected"] = IsSelected();
}
