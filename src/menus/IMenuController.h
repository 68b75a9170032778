#pragma once
// What the menu manager asks of a full-screen menu: to appear and to go away. A menu may animate
// its entry; the callback then runs once that entry has completed.
#include <functional>

class IMenuController {
public:
    using Action = std::function<void()>;

    virtual ~IMenuController();

    virtual void Show(Action onShow) = 0;
    virtual void Hide(Action onHide) = 0;
};
