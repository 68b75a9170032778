#pragma once
// The link marker between two neighbouring slots of a hero's row (slot `index` in front, slot
// index - 1 behind). While both slots hold abilities of one colour the marker shows the colour's
// link icon; the first time a pair is linked the two slots bounce apart and together and the icon
// pops. A pair stays linked across refreshes without replaying the bounce.
#include <cstdint>

#include "data/Ability.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SpriteRenderer;
}
class SlotController;

class LinkController : public platform::Behaviour {
public:
    static constexpr float ICON_REST_SCALE = 0.87f;
    static constexpr float ICON_POP_SCALE = 0.87f * 1.8f;
    static constexpr float STEP_SECONDS = 0.15f;
    static constexpr float BOUNCE_APART = 4.f;
    static constexpr float BOUNCE_BACK = 1.f;

    std::int32_t index = 0;
    platform::Handle<platform::SpriteRenderer> iconContainer;  // the colour's link icon
    platform::Handle<platform::SpriteRenderer> icon;           // shown exactly while linked

    // A dragged slot hides the link instead. A marker already showing only takes the new pair.
    void AddLink(SlotController* currentSlotController, SlotController* previousSlotController);
    void RemoveLink();
    // With null the container shows nothing and the extra graphic is hidden.
    void SetIcon(const AbilityPtr& ability);
    bool IsPlaced() const { return _isPlaced; }
    SlotController* GetCurrentSlotController() const { return _currentSlotController.get(); }
    SlotController* GetPreviousSlotController() const { return _previousSlotController.get(); }

    void Describe(nlohmann::json& out) const override;

private:
    void OnIconPopped();

    platform::Handle<SlotController> _currentSlotController;
    platform::Handle<SlotController> _previousSlotController;
    bool _isPlaced = false;
};
