// The desktop's reminders: the schedule file that `cartguard reminders` reads and delivers.
#include "platform/services/DesktopNotifications.h"

namespace platform {

std::unique_ptr<LocalNotifications> MakeDeviceNotifications() {
    return std::make_unique<DesktopNotifications>(DesktopNotifications::DefaultFile());
}

}  // namespace platform
