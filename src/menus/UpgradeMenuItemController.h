#pragma once
// One stage of the upgrade track, as the upgrade tab lists it: the counter it raises, its label
// and icon, and one of three looks: previous (bought), current (on offer) or future.
//
// Contracts:
//  - SetData names the item ("Attack Speed", "Attack Damage", "Health") and gives it the icon
//    "Images/UpgradeItem/attack-speed", ".../attack-damage" or ".../health". textValue is never
//    written: its text comes from the template.
//  - The looks tint background and arrow, shadow and both texts with the colours below. Previous:
//    the check shown, the icon white at alpha 38/255 on the blue icon background. Current: the
//    icon opaque on the yellow background, the focus glow and border shown. Future: the icon
//    opaque on the blue background. Only the current look shows the focus widgets; only the
//    previous one shows the check.
//  - OnBuy raises the item's persisted counter by one (saturating at the 32-bit limit); the track
//    then tells the scene (UpgradeMenuController::onUpgradeBought), whose cart refreshes its
//    heroes' health, so a health stage bought while a cart is loaded shows on its bars at once.
#include <cstdint>

#include "data/UpgradeItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class UpgradeMenuItemController : public platform::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/UpgradeMenuItem";
    static constexpr const char* SPRITE_FOLDER = "Images/UpgradeItem/";
    static constexpr const char* BLUE_BACKGROUND_PATH = "Images/upgrade-blue-background";
    static constexpr const char* YELLOW_BACKGROUND_PATH = "Images/upgrade-yellow-background";

    enum class Look { NONE, PREVIOUS, CURRENT, FUTURE };

    UpgradeItemType upgradeItemType = UpgradeItemType::ATTACK_SPEED;
    platform::Handle<platform::Image> check;
    platform::Handle<platform::Image> background;
    platform::Handle<platform::Image> shadow;
    platform::Handle<platform::Image> arrow;
    platform::Handle<platform::Text> textValue;
    platform::Handle<platform::Text> textLabel;
    platform::Handle<platform::Image> itemIcon;
    platform::Handle<platform::Image> itemIconBackground;
    platform::Handle<platform::Image> focusGlow;
    platform::Handle<platform::Image> focusBorder;

    // Each look's colours (0..255 per channel): background (also the arrow), shadow, texts.
    platform::Color previousBackgroundColor = Rgba(39, 156, 255, 255);
    platform::Color previousShadowColor = Rgba(5, 119, 231, 255);
    platform::Color previousTextColor = Rgba(0, 125, 239, 200);
    platform::Color currentBackgroundColor = Rgba(255, 215, 0, 255);
    platform::Color currentShadowColor = Rgba(255, 186, 0, 255);
    platform::Color currentTextColor = Rgba(0, 0, 0, 255);
    platform::Color futureBackgroundColor = Rgba(255, 255, 255, 255);
    platform::Color futureShadowColor = Rgba(125, 217, 255, 255);
    platform::Color futureTextColor = Rgba(0, 125, 239, 255);

    void SetData(UpgradeItemType upgradeItemT);
    void ApplyPreviousState();
    void ApplyCurrentState();
    void ApplyFutureState();
    void OnBuy();

    Look GetLook() const { return _look; }
    // "previous", "current", "future", or "none" before any look was applied.
    static const char* LookName(Look look);
    static const char* LabelFor(UpgradeItemType type);
    static const char* IconNameFor(UpgradeItemType type);

    void Describe(nlohmann::json& out) const override;

    static constexpr platform::Color Rgba(int r, int g, int b, int a) {
        return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    }

private:
    void ApplyLook(Look look, platform::Color backgroundColor, platform::Color shadowColor, platform::Color textColor,
                   float iconAlpha, const char* iconBackgroundPath);

    Look _look = Look::NONE;
};
