/*
 * Switches a menu's content on or off, then runs the optional callback, even without content.
 */
#include "menus/MenuController.h"

#include "platform/core/GameObject.h"

void MenuController::Show(Action onShow) {
    if (content) content->gameObject()->SetActive(true);
    if (onShow) onShow();
}

void MenuController::Hide(Action onHide) {
    if (content) content->gameObject()->SetActive(false);
    if (onHide) onHide();
}
