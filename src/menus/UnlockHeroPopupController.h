#pragma once
// The celebration of a hero card that unlocks: the card's name, "LVL 1" and unlocked icon over
// turning rays. SetData fills it and starts its entry (the title bar flies in at 0.1 s, card and
// rays grow at 0.5 s, the hint flies in at 1.0 s, each over 0.2 s); from the end of that entry
// (1.2 s) the first press anywhere closes it, and closing runs the opener's callback. Before that,
// presses are ignored. The main menu makes it from TEMPLATE_PATH.
#include <functional>

#include "data/Hero.h"
#include "menus/PopupController.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class UnlockHeroPopupController : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Popup/UnlockCardPopup";

    platform::Handle<platform::RectTransform> sunBurst;
    platform::Handle<platform::RectTransform> tapToContinue;
    platform::Handle<platform::RectTransform> cardItem;
    platform::Handle<platform::RectTransform> titleLine;
    platform::Handle<platform::Text> cardNameText;
    platform::Handle<platform::Text> cardLevelText;
    platform::Handle<platform::Text> cardEnergyCountText;  // authored; no logic fills it
    platform::Handle<platform::Image> iconImage;
    std::function<void()> onCloseAction;

    void SetData(Hero hero, std::function<void()> onClose);
    void Update() override;
    bool CanClose() const { return _canClose; }
    void Describe(nlohmann::json& out) const override;

protected:
    void OnOpened() override {}
    void OnClosed() override;

private:
    bool _canClose = false;
};
