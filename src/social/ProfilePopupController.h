#pragma once
// The profile popup of the main menu: the player's icon, name, trophies, best trophies, wins,
// defeats and win rate (wins * 100 / matches, truncated; 0 % with no match), a grid of profile
// icons to pick from, and a button that swaps this popup for the name entry.
//
// Contracts:
//  - The name is shown as plain text, shrunk to keep within its label (NameLabel.h).
//  - Picking an icon stores it, moves the border to that cell at once and refreshes the menu's
//    strip. A stored icon with no cell leaves every cell unselected; the picture still shows it.
//  - The name entry replaces this popup (made under the same parent, then this one destroyed);
//    this popup does not come back after the name is entered.
#include <vector>

#include "menus/PopupController.h"

namespace platform {
class Image;
class ScrollRect;
class Text;
}  // namespace platform

class IconChild;

class ProfilePopupController : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Popup/ProfilePopup";
    static constexpr const char* NAME_POPUP_PATH = "Prefabs/UI/Popup/InputProfileNamePopup";

    platform::Handle<platform::Image> profileIcon;
    platform::Handle<platform::Text> profileNameText;
    platform::Handle<platform::Text> trophiesCountText;
    platform::Handle<platform::Text> winRateText;
    platform::Handle<platform::Text> highestTrophiesCountText;
    platform::Handle<platform::Text> victoriesCountText;
    platform::Handle<platform::Text> defeatsCountText;
    platform::Handle<platform::Button> editProfileNameButton;

    void Awake() override;
    void Start() override;

    void LoadProfile();
    void LoadSelectIcon();
    void DeselectAllIcons();
    void OnSelectIcon(IconChild* iconChild);
    void OnEditProfileName();

    // Wins * 100 / (wins + defeats), truncated; 0 when no match was played.
    static std::int32_t WinRate(std::int32_t victories, std::int32_t defeats);

protected:
    void OnOpened() override {}
    void OnClosed() override {}

private:
    void RefreshMenuStrip();

    platform::Handle<platform::ScrollRect> _iconsScrollRect;
    std::vector<platform::Handle<IconChild>> _icons;
    int _nameFontSize = 0;  // the name label's authored size, taken at the first load
};
