/*
 * Adds the yes button's action to the base popup: the match is lost first, and the popup closes
 * even when no GameManager is found.
 */
#include "menus/SurrenderPopup.h"

#include "battle/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

void SurrenderPopup::Start() {
    PopupController::Start();
    if (platform::Button* yes = yesButton.get())
        yes->onClick.AddListener([this] {
            if (auto* gm = gameObject()->scene().FindObjectOfType<GameManager>(true)) gm->Lose();
            Close();
        });
}
