/*
 * Switches a hero card between its open and locked faces and holds the colours for each rarity.
 * RefreshUI fills only the locked face, with the greyed icon and the unlock text, and returns
 * early for an open card. The colour lookups share ByRarity and use no state of the card.
 */
#include "menus/CardFrameController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"

namespace {

// Dividing by 255.f keeps the fraction: 168 gives about 0.66, where integer division would give 0.
platform::Color Rgb(int r, int g, int b) { return platform::Color(r / 255.f, g / 255.f, b / 255.f, 1.f); }

// Common, rare, epic; white for anything else.
platform::Color ByRarity(RarityType rarity, platform::Color common, platform::Color rare, platform::Color epic) {
    switch (rarity) {
        case RarityType::COMMON: return common;
        case RarityType::RARE: return rare;
        case RarityType::EPIC: return epic;
        default: return Rgb(255, 255, 255);
    }
}

constexpr std::size_t kUnlockTextUnits = 32;
// The floor for shrinking the unlock text, unless the authored font is already smaller.
constexpr int kSmallestUnlockFont = 20;

}  // namespace

void CardFrameController::RefreshUI(Hero card, bool isLock) {
    if (platform::GameObject* locked = inactiveContent.get()) locked->SetActive(isLock);
    if (platform::GameObject* open = activeContent.get()) open->SetActive(!isLock);
    if (!isLock) return;
    if (platform::Image* icon = iconInactiveImage.get()) icon->sprite = card.GetSpriteIcon(true);
    // One line for every arena number: the font shrinks a little for the longer ones.
    if (platform::Text* t = levelUnlockText.get()) {
        // Read once, with 0 meaning not read yet. Reading it on every refresh could take an
        // already shrunk font as the largest, and the text could never grow back.
        if (_unlockFontSize == 0) _unlockFontSize = t->fontSize;  // the authored size is the largest
        // An authored size of 30 may shrink to 20; one of 16 has 16 as both limits, so the
        // smallest never exceeds the largest.
        platform::FitOneLine(*t, fmt::format("Unlock at arena {0}", card.lockLevel), kUnlockTextUnits, _unlockFontSize,
                             std::min(kSmallestUnlockFont, _unlockFontSize));
    }
}

platform::Color CardFrameController::GetBgColor(RarityType r) {
    return ByRarity(r, Rgb(0, 168, 255), Rgb(30, 192, 86), Rgb(178, 96, 253));
}
platform::Color CardFrameController::GetCornerDecoColor(RarityType r) {
    return ByRarity(r, Rgb(44, 190, 255), Rgb(52, 217, 52), Rgb(200, 128, 253));
}
platform::Color CardFrameController::GetLightColor(RarityType r) {
    return ByRarity(r, Rgb(53, 251, 255), Rgb(178, 241, 31), Rgb(255, 138, 255));
}
platform::Color CardFrameController::GetBorderColor(RarityType r) {
    // Black for all three rarities; only a value outside them gets the white of ByRarity.
    return ByRarity(r, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0));
}
platform::Color CardFrameController::GetGlowColor(RarityType r) {
    return ByRarity(r, Rgb(8, 239, 255), Rgb(192, 255, 81), Rgb(185, 150, 255));
}
