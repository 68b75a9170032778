#pragma once
// The surrender popup of a match: "yes" gives up (onSurrender: the HUD loses the match at once,
// failure haptic, then the lose screen) and closes the popup; the close button cancels. The HUD makes a fresh one from the
// template "Prefabs/Popup/Surrender" at each press of its surrender button, since a closed popup is
// destroyed.
#include <functional>

#include "menus/PopupController.h"

class SurrenderPopup : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popup/Surrender";

    platform::Handle<platform::Button> yesButton;
    std::function<void()> onSurrender;

    void Start() override;

protected:
    void OnOpened() override {}
    void OnClosed() override {}
};
