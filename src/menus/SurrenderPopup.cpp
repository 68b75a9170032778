/*
 * Adds the yes button's action; onSurrender is read at the click, not at Start.
 */
#include "menus/SurrenderPopup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void SurrenderPopup::Start() {
    PopupController::Start();
    if (platform::Button* yes = yesButton.get())
        yes->onClick.AddListener([this] {
            // Runs before Close, which destroys the popup holding this callback.
            if (onSurrender) onSurrender();
            Close();
        });
}
