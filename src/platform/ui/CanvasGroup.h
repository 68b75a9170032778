#pragma once
// Settings shared by a UI subtree: fading, interaction and raycasts. Every enabled group on the
// object or above it applies (alphas multiply; any group that says no, says no).
//
// World blocking: UI does not stop the pointer events of world colliders by default (a HUD over
// the battlefield lets taps through to the slots). A group with blocksWorld set makes the world
// ignore presses at every screen point where one of its raycast targets is hit; modal popups and
// full-screen panels set it. See EventSystem for how PointerEvents asks.
#include "platform/core/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { AddKind(ComponentKind::CanvasGroup); }
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool blocksWorld = false;

    // Product of the alphas of the enabled groups on the object and above it.
    static float AlphaAt(const GameObject& object);
    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void Describe(nlohmann::json& out) const override;
};

}  // namespace platform
