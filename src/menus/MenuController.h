#pragma once
// Base of the four full-screen menus. A menu is visible exactly when its content is active.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class MenuController : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    platform::Handle<platform::Transform> content;

    virtual void Show(Action onShow);
    virtual void Hide(Action onHide);
};
