/*
 * Presents one stage of the track and raises the profile counter that belongs to it. SetData fixes
 * the type, which picks the label, the icon and later the counter that OnBuy raises. The three
 * state methods differ only in the values they hand to ApplyLook, which does all the widget
 * changes. Absent widgets are skipped.
 */
#include "menus/UpgradeMenuItemController.h"

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ProfileDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kPreviousIconAlpha = 38.f / 255.f;

std::int32_t RaisedByOne(std::int32_t value) {
    // Adding one to the largest value would be signed overflow, which is undefined, so that value
    // stays as it is.
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

void Show(const platform::Handle<platform::Image>& image, bool shown) {
    // Switches the image's whole game object, so its children go with it.
    if (platform::Image* i = image.get()) i->gameObject()->SetActive(shown);
}

void Tint(const platform::Handle<platform::Image>& image, platform::Color color) {
    if (platform::Image* i = image.get()) i->color = color;
}

void Tint(const platform::Handle<platform::Text>& text, platform::Color color) {
    if (platform::Text* t = text.get()) t->color = color;
}

}  // namespace

const char* UpgradeMenuItemController::LookName(Look look) {
    switch (look) {
        case Look::PREVIOUS: return "previous";
        case Look::CURRENT: return "current";
        case Look::FUTURE: return "future";
        // NONE leaves the switch to share the final return with values outside the enumeration.
        case Look::NONE: break;
    }
    return "none";
}

const char* UpgradeMenuItemController::LabelFor(UpgradeItemType type) {
    switch (type) {
        case UpgradeItemType::ATTACK_SPEED: return "Attack Speed";
        case UpgradeItemType::ATTACK_DAMAGE: return "Attack Damage";
        case UpgradeItemType::HEALTH: return "Health";
    }
    return "";
}

const char* UpgradeMenuItemController::IconNameFor(UpgradeItemType type) {
    switch (type) {
        case UpgradeItemType::ATTACK_SPEED: return "attack-speed";
        case UpgradeItemType::ATTACK_DAMAGE: return "attack-damage";
        case UpgradeItemType::HEALTH: return "health";
    }
    return "";
}

// Must run before OnBuy is used: until then the type is the default ATTACK_SPEED, and that counter
// would be raised.
void UpgradeMenuItemController::SetData(UpgradeItemType upgradeItemT) {
    upgradeItemType = upgradeItemT;
    if (platform::Text* label = textLabel.get()) label->text = LabelFor(upgradeItemType);
    // The folder constant ends in a slash, so HEALTH loads "Images/UpgradeItem/health".
    if (platform::Image* icon = itemIcon.get())
        icon->sprite = platform::Resources::LoadSprite(std::string(SPRITE_FOLDER) + IconNameFor(upgradeItemType));
}

void UpgradeMenuItemController::ApplyLook(Look look, platform::Color backgroundColor, platform::Color shadowColor,
                                          platform::Color textColor, float iconAlpha, const char* iconBackgroundPath) {
    // Each look sets the full group of properties, including the ones to hide. An item that goes
    // from current to previous thus loses its glow and border and gains the check, with no need to
    // know its former look.
    _look = look;
    Show(check, look == Look::PREVIOUS);
    Tint(background, backgroundColor);
    Tint(arrow, backgroundColor);
    Tint(shadow, shadowColor);
    // The type's icon stays the same in every look; only its alpha varies, about 0.15 for a bought
    // stage and 1 for the others.
    Tint(itemIcon, platform::Color(1, 1, 1, iconAlpha));
    if (platform::Image* iconBackground = itemIconBackground.get())
        iconBackground->sprite = platform::Resources::LoadSprite(iconBackgroundPath);
    Show(focusGlow, look == Look::CURRENT);
    Show(focusBorder, look == Look::CURRENT);
    Tint(textValue, textColor);
    Tint(textLabel, textColor);
}

void UpgradeMenuItemController::ApplyPreviousState() {
    ApplyLook(Look::PREVIOUS, previousBackgroundColor, previousShadowColor, previousTextColor, kPreviousIconAlpha,
              BLUE_BACKGROUND_PATH);
}

void UpgradeMenuItemController::ApplyCurrentState() {
    ApplyLook(Look::CURRENT, currentBackgroundColor, currentShadowColor, currentTextColor, 1.f,
              YELLOW_BACKGROUND_PATH);
}

void UpgradeMenuItemController::ApplyFutureState() {
    ApplyLook(Look::FUTURE, futureBackgroundColor, futureShadowColor, futureTextColor, 1.f, BLUE_BACKGROUND_PATH);
}

// Only touches the counter: a stored 4 becomes 5. Payment, the change of look and the move to the
// next stage belong to UpgradeMenuController::BuyUpgrade, so calling this directly raises the
// counter for free, once per call.
void UpgradeMenuItemController::OnBuy() {
    switch (upgradeItemType) {
        case UpgradeItemType::ATTACK_SPEED:
            ProfileDatabase::SetUpgradeAttackSpeed(RaisedByOne(ProfileDatabase::GetUpgradeAttackSpeed()));
            break;
        case UpgradeItemType::ATTACK_DAMAGE:
            ProfileDatabase::SetUpgradeAttackDamage(RaisedByOne(ProfileDatabase::GetUpgradeAttackDamage()));
            break;
        case UpgradeItemType::HEALTH:
            ProfileDatabase::SetUpgradeHealth(RaisedByOne(ProfileDatabase::GetUpgradeHealth()));
            break;
    }
}

void UpgradeMenuItemController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["upgradeItemType"] = UpgradeItemTypeName(upgradeItemType);
    out["look"] = LookName(_look);
}
