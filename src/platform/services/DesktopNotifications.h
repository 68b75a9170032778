#pragma once
// The desktop back end of local notifications: channels and the pending schedule live in one
// JSON file (normally "notifications.json" in the data directory), shared by the running game
// and the `cartguard reminders` command. Every operation reads the file afresh and every change
// replaces it atomically under an advisory lock ("<file>.lock"), so the two never undo each other.
// A damaged file is moved aside with an error in the log and counts as empty.
//
// File layout:
//   {"nextId": 6,
//    "channels": [{"id", "name", "description", "importance" (0, 2, 3, 4), "group", "canBypassDnd",
//                  "canShowBadge", "enableLights", "enableVibration", "vibrationPattern": [ms...],
//                  "lockScreenVisibility" (-1, 0, 1)}],
//    "pending":  [{"id", "channelId", "title", "text", "fireTime" (Unix seconds)}]}
#include <filesystem>

#include "platform/services/LocalNotifications.h"

namespace platform {

class DesktopNotifications : public LocalNotifications {
public:
    explicit DesktopNotifications(std::filesystem::path file);
    // "notifications.json" in the data directory.
    static std::filesystem::path DefaultFile();

    std::vector<NotificationChannel> GetChannels() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    // Fire times are kept to the second (rounded down).
    int SendNotification(const std::string& title, const std::string& text, NotificationTime fireTime,
                         const std::string& channelId) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() override;

    // Drops the given notifications from the schedule (delivered ones); unknown identifiers are ignored.
    void Remove(const std::vector<int>& ids);
    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace platform
