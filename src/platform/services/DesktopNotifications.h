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
// Whatever sits at the file's path, a batch ends at once (each case is one line in the log):
// - the lock is held by another run for longer than the lock wait: the batch goes on without
//   the file (it reads as empty and nothing is written), so a hung run cannot stop a start;
// - a named pipe, a device, a folder, a socket, or a file over kMaxFileBytes: never read; moved
//   aside like a damaged file (never deleted) and counted as empty. When it cannot be moved, the
//   batch goes on without the file;
// - a file that cannot be read (no read permission): left as it is, the batch goes on without
//   the file, so the player's schedule is not replaced by an empty one.
// problem() tells the reminders command why the last batch went without the file.
// The first batch that holds the lock removes the temporary files of writes that a killed run
// left beside the file (AtomicFile.h's RemoveLeftoverTemporaryFiles).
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
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/LocalNotifications.h"

namespace platform {

class FileLock;

class DesktopNotifications : public LocalNotifications {
public:
    // The game's own schedule is about a kilobyte; a thousand times that is no schedule.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
    // Long enough for the other run's batch (a read and a write), short enough for a start.
    static constexpr std::chrono::milliseconds kDefaultLockWait{1000};

    explicit DesktopNotifications(std::filesystem::path file, std::chrono::milliseconds lockWait = kDefaultLockWait);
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

    // Drops the given notifications from the schedule (delivered ones); unknown identifiers are
    // ignored. False when the change could not be kept.
    bool Remove(const std::vector<int>& ids);
    const std::filesystem::path& file() const { return _file; }
    // Why the last batch went on without the file ("... is locked by another run of the game"),
    // or empty when it used the file.
    const std::string& problem() const { return _problem; }
    // How often the file was read and written, for the boot's budget of one each.
    int fileReads() const { return _fileReads; }
    int fileWrites() const { return _fileWrites; }

    struct Schedule;  // the file's contents, defined with the back end

private:
    Schedule& Read();

    std::filesystem::path _file;
    std::chrono::milliseconds _lockWait;
    int _batchDepth = 0;
    std::unique_ptr<FileLock> _lock;  // within a batch only
    std::unique_ptr<Schedule> _cache;  // within a batch only
    bool _changed = false;
    bool _withoutFile = false;  // this batch neither reads nor writes the file
    bool _leftoversChecked = false;
    std::string _problem;
    int _fileReads = 0;
    int _fileWrites = 0;
};

}  // namespace platform
