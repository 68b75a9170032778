#pragma once
// One series of reminders: every reminder of the schedule carries the same title and text.
#include <string>

#include "notifications/NotificationStrategyTypes.h"

struct NotificationStrategy {
    NotificationStrategyTypes Type = NotificationStrategyTypes::SHORT;
    bool CancelExisting = true;  // cancel every notification of the game before scheduling
    std::string Title;
    std::string Text;
};
