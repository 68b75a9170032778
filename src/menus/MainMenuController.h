#pragma once
// The main menu. Built so far: its content and a play button that starts the match through the
// HUD; the profile strip, rank and the rest come with the main menu's own work.
#include "menus/MenuController.h"

namespace platform {
class Button;
}

class MainMenuController : public MenuController {
public:
    platform::Handle<platform::Button> playButton;
    void Start() override;
};
