#pragma once
// Base of the four full-screen menus. A menu is visible exactly when its content is active; the
// menu manager alone decides which one that is, from the game state (MenuManager.h).
//
// Show activates the content and then runs the callback; a menu with an entry animation runs the
// callback when that animation has completed instead. Hide deactivates the content, then runs the
// callback. The base does nothing at creation or before its first frame.
#include "menus/IMenuController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class MenuController : public platform::Behaviour, public IMenuController {
public:
    using Action = IMenuController::Action;

    platform::Handle<platform::Transform> content;

    void Show(Action onShow) override;
    void Hide(Action onHide) override;
};
