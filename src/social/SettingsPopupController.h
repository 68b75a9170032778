#pragma once
// The settings popup of the main menu: music, sound effects and haptics, each an on/off switch whose
// press stores the state it flips to. On opening with its animation the game time stops; closing
// sets it going again (the menu makes it without that animation, so only the closing applies).
#include "menus/PopupController.h"

class SwitchComponent;

class SettingsPopupController : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Popup/SettingsPopup";

    platform::Handle<SwitchComponent> musicSwitchComponent;
    platform::Handle<SwitchComponent> sfxSwitchComponent;
    platform::Handle<SwitchComponent> hapticSwitchComponent;

    void Start() override;
    // A switch that is on slides to its place; one that is off is put there at once.
    void LoadSettings();

protected:
    void OnOpened() override;
    void OnClosed() override;
};
