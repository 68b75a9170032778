#include "menus/MainMenuController.h"

#include "data/ProfileDatabase.h"
#include "menus/InGameMenuController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

void MainMenuController::Start() {
    if (platform::Button* play = playButton.get())
        play->onClick.AddListener([] {
            ProfileDatabase::SetMoneyInGameCount(0);
            if (auto* hud = platform::FindObjectOfType<InGameMenuController>(true)) hud->StartGame();
        });
}
