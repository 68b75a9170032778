#pragma once
// A hero card's frame: its unlocked face, or its locked face with the greyed hero and
// "Unlock at arena {lock level}". The rarity colour lookups are the frame's palette; no hero
// carries a rarity, so nothing applies them yet.
#include "data/Hero.h"
#include "data/RarityType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class CardFrameController : public platform::Behaviour {
public:
    platform::Handle<platform::GameObject> activeContent;
    platform::Handle<platform::GameObject> inactiveContent;  // may be absent
    platform::Handle<platform::Image> iconInactiveImage;
    platform::Handle<platform::Text> levelUnlockText;  // may be absent
    platform::Handle<platform::Image> bgImage;
    platform::Handle<platform::Image> cornerDecoImage;
    platform::Handle<platform::Image> lightImage;
    platform::Handle<platform::Image> borderImage;
    platform::Handle<platform::Image> glowImage;

    void RefreshUI(Hero card, bool isLock);

    // Opaque colours; white for a value outside COMMON, RARE and EPIC.
    static platform::Color GetBgColor(RarityType rarity);
    static platform::Color GetCornerDecoColor(RarityType rarity);
    static platform::Color GetLightColor(RarityType rarity);
    static platform::Color GetBorderColor(RarityType rarity);
    static platform::Color GetGlowColor(RarityType rarity);

private:
    int _unlockFontSize = 0;
};
