// The browser build has no reminders: a page cannot post a notification once it is closed,
// which is when a reminder is due. The game still schedules them; they are kept for the run
// only and never shown.
#include "platform/services/LocalNotifications.h"

namespace platform {

std::unique_ptr<LocalNotifications> MakeDesktopNotifications() { return std::make_unique<MemoryNotifications>(); }

}  // namespace platform
