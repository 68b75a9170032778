// The browser's reminders: none. A web page cannot post a notification once its tab is closed
// (that would take a push server), so the game's schedule is kept in memory and never delivered;
// the settings tell the player.
#include "platform/services/LocalNotifications.h"

namespace platform {
namespace {

class BrowserNotifications : public MemoryNotifications {
public:
    bool delivers() const override { return false; }
};

}  // namespace

std::unique_ptr<LocalNotifications> MakeDeviceNotifications() { return std::make_unique<BrowserNotifications>(); }

}  // namespace platform
