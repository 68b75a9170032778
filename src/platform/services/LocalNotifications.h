#pragma once
// The device's local-notification service: channels, notifications scheduled for a local time,
// cancel all. Back ends: memory (tests, with a settable clock), desktop (a schedule file in the
// data directory; `cartguard reminders` lists it and can deliver the due ones).
//
// Batches: the calls between BeginBatch() and the matching EndBatch() (use NotificationBatch)
// form one change. A back end that keeps the schedule in a file reads it at most once in a batch
// and writes it at most once, at the outermost EndBatch, so the game's scheduling at boot costs
// one read and one write. Outside a batch every call is a batch of its own.
//
// Identifiers are positive and unique among the pending notifications. They count up from 1;
// past the 32-bit limit they start again from the lowest identifier that is not pending.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using NotificationClock = std::chrono::system_clock;
using NotificationTime = NotificationClock::time_point;

enum class NotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;  // empty: none
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;  // empty: none
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    NotificationTime fireTime;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual std::vector<NotificationChannel> GetChannels() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the new notification's identifier.
    virtual int SendNotification(const std::string& title, const std::string& text, NotificationTime fireTime,
                                 const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    // Scheduled and not yet delivered, in fire-time order.
    virtual std::vector<ScheduledNotification> Pending() = 0;
    // The service's idea of "now" (the memory back end's clock can be set).
    virtual NotificationTime Now() { return NotificationClock::now(); }
    // Batches nest; only the outermost EndBatch ends one. EndBatch returns false when the
    // batch's changes could not be kept (the error is in the log).
    virtual void BeginBatch() {}
    virtual bool EndBatch() { return true; }

    static LocalNotifications& Current();
    static void SetCurrent(std::unique_ptr<LocalNotifications> service);
};

// Holds a batch open for its lifetime.
class NotificationBatch {
public:
    explicit NotificationBatch(LocalNotifications& service) : _service(service) { _service.BeginBatch(); }
    ~NotificationBatch() { _service.EndBatch(); }
    NotificationBatch(const NotificationBatch&) = delete;
    NotificationBatch& operator=(const NotificationBatch&) = delete;

private:
    LocalNotifications& _service;
};

// The identifier for a new notification, given the counter `next` (1 to 2^31) and what is
// pending: `next` itself while it is a free 32-bit identifier, else the lowest free one. Advances
// `next` past the identifier handed out.
int NextNotificationId(std::int64_t& next, const std::vector<ScheduledNotification>& pending);

class MemoryNotifications : public LocalNotifications {
public:
    std::vector<NotificationChannel> GetChannels() override { return _channels; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const std::string& title, const std::string& text, NotificationTime fireTime,
                         const std::string& channelId) override;
    void CancelAll() override { _pending.clear(); }
    std::vector<ScheduledNotification> Pending() override;
    NotificationTime Now() override { return _now; }

    void SetNow(NotificationTime now) { _now = now; }
    int registerCount() const { return _registerCount; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _pending;
    NotificationTime _now = NotificationClock::now();
    std::int64_t _nextId = 1;
    int _registerCount = 0;
};

// The platform's own back end: on the desktop, channels and the schedule in "notifications.json"
// in the data directory (NotificationsBackEnd.cpp); in the browser, which has no reminders, a
// schedule kept for the run and never shown (web/NotificationsBackEnd.cpp).
std::unique_ptr<LocalNotifications> MakeDesktopNotifications();

}  // namespace platform
