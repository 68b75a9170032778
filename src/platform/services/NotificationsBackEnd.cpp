/*
 * Builds the platform's notification back end on the schedule file at its default location.
 */
#include "platform/services/DesktopNotifications.h"

namespace platform {

std::unique_ptr<LocalNotifications> MakeDesktopNotifications() {
    return std::make_unique<DesktopNotifications>(DesktopNotifications::DefaultFile());
}

}  // namespace platform
