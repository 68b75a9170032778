#pragma once
// The desktop back end of local notifications: channels and the pending schedule live in one
// JSON file (normally "notifications.json" in the data directory), shared by the running game
// and the `cartguard reminders` command.
//
// Reads and writes: a batch (LocalNotifications.h) reads the file at its first call and keeps
// the schedule in memory until it ends; it writes the file once at its end, and only when a call
// changed something. The advisory lock ("<file>.lock") is held for the whole batch, and nothing
// is cached between batches, so the game and the command never undo each other's changes. Every
// replacement is atomic (AtomicFile.h); one that fails is logged and EndBatch returns false.
// A damaged file is moved aside with an error in the log and counts as empty.
//
// Range checks at reading (any value outside makes the file damaged): identifiers 1 to 2^31-1
// and unique, "nextId" 1 to 2^31, fire times within about ±285 years of 1970, enumerations
// to their listed values, vibration steps 0 to 60000 ms.
//
// File layout:
//   {"nextId": 6,
//    "channels": [{"id", "name", "description", "importance" (0, 2, 3, 4), "group", "canBypassDnd",
//                  "canShowBadge", "enableLights", "enableVibration", "vibrationPattern": [ms...],
//                  "lockScreenVisibility" (-1, 0, 1)}],
//    "pending":  [{"id", "channelId", "title", "text", "fireTime" (Unix seconds)}]}
#include <filesystem>
#include <memory>

#include "platform/services/LocalNotifications.h"

namespace platform {

class DesktopNotifications : public LocalNotifications {
public:
    explicit DesktopNotifications(std::filesystem::path file);
    // Ends a batch left open, writing its changes.
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    // "notifications.json" in the data directory.
    static std::filesystem::path DefaultFile();

    std::vector<NotificationChannel> GetChannels() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    // Fire times are kept to the second (rounded down).
    int SendNotification(const std::string& title, const std::string& text, NotificationTime fireTime,
                         const std::string& channelId) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() override;
    void BeginBatch() override;
    bool EndBatch() override;

    // Drops the given notifications from the schedule (delivered ones); unknown identifiers are ignored.
    void Remove(const std::vector<int>& ids);
    const std::filesystem::path& file() const { return _file; }
    // How often the file was read and written, for the boot's budget of one each.
    int fileReads() const { return _fileReads; }
    int fileWrites() const { return _fileWrites; }

    struct Schedule;  // the file's contents, defined with the back end

private:
    Schedule& Read();

    std::filesystem::path _file;
    int _batchDepth = 0;
    int _lockFd = -1;
    std::unique_ptr<Schedule> _cache;  // within a batch only
    bool _changed = false;
    int _fileReads = 0;
    int _fileWrites = 0;
};

}  // namespace platform
