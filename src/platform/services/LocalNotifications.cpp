/*
 * Holds the process-wide notification service, the back end that lives in memory, and the rule for
 * choosing identifiers. Current creates a memory service when none is installed. SetCurrent
 * destroys the service it replaces, so a reference obtained from Current must not be used after
 * it.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

std::unique_ptr<LocalNotifications>& CurrentService() {
    static std::unique_ptr<LocalNotifications> service;
    return service;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    auto& service = CurrentService();
    if (!service) service = std::make_unique<MemoryNotifications>();
    return *service;
}

// Setting null goes back to a fresh memory service at the next Current().
void LocalNotifications::SetCurrent(std::unique_ptr<LocalNotifications> service) {
    CurrentService() = std::move(service);
}

int NextNotificationId(std::int64_t& next, const std::vector<ScheduledNotification>& pending) {
    constexpr std::int64_t kLast = std::numeric_limits<int>::max();
    const auto taken = [&](std::int64_t id) {
        return std::any_of(pending.begin(), pending.end(), [&](const ScheduledNotification& n) { return n.id == id; });
    };
    // A counter below 1 becomes 1. kLast + 1 is let through on purpose: it means the counter has
    // run out and leads to the search below.
    std::int64_t id = std::clamp<std::int64_t>(next, 1, kLast + 1);
    if (id > kLast || taken(id)) {
        std::vector<int> ids;
        ids.reserve(pending.size());
        for (const auto& n : pending)
            if (n.id > 0) ids.push_back(n.id);
        std::sort(ids.begin(), ids.end());
        id = 1;
        // Finds the first gap, which needs the sorted order: with 1, 2 and 4 pending, id goes from
        // 1 to 2 to 3 and stops at 4, giving 3.
        for (const int used : ids) {
            if (used > id) break;
            if (used == id) ++id;
        }
    }
    // This may be an identifier in use, such as 4 in that case; the next call notices and searches
    // again.
    next = id + 1;
    return static_cast<int>(id);
}

// Registering an identifier again replaces that channel's attributes, as the phone's service does.
void MemoryNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Counts calls, so replacing a channel adds one too.
    ++_registerCount;
    auto it = std::find_if(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
}

int MemoryNotifications::SendNotification(const std::string& title, const std::string& text,
                                          NotificationTime fireTime, const std::string& channelId) {
    const int id = NextNotificationId(_nextId, _pending);
    // The time is stored as given, without rounding to seconds.
    _pending.push_back({id, channelId, title, text, fireTime});
    return id;
}

std::vector<ScheduledNotification> MemoryNotifications::Pending() {
    std::vector<ScheduledNotification> pending = _pending;
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return pending;
}

}  // namespace platform
