/*
 * Turns a reminder strategy into dated local notifications on the game's channel. Initialize
 * builds the default strategy and hands it to CreateFromStrategy, which cancels the old series if
 * asked and then sends one notification for each day offset. The channel is rebuilt from the
 * product name whenever it is needed, and its identifier ties registration and sending together.
 */
#include "notifications/NotificationService.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <vector>

#include "platform/services/Application.h"

namespace {

platform::LocalNotifications& Service() {
    return platform::LocalNotifications::Current();
}

std::vector<int> ScheduleDays(NotificationStrategyTypes type) {
    switch (type) {
        case NotificationStrategyTypes::SHORT: return {1, 3, 7};
        case NotificationStrategyTypes::LONG: return {3, 7, 30};
        case NotificationStrategyTypes::MIXED: return {1, 3, 7, 14, 30};
    }
    return {};
}

// The same local wall-clock time `days` calendar days later, so a reminder keeps its hour of the
// day across a daylight-saving change.
platform::NotificationTime AddLocalDays(platform::NotificationTime from, int days) {
    using platform::NotificationClock;
    // time_t conversion works in whole seconds here, so the fraction is split off and added back
    // at the end. Rounding down keeps that fraction from being negative.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(from);
    const std::time_t seconds = NotificationClock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The day may run past the month's end; mktime carries it over, so 30 January plus 3 days is
    // day 33 and becomes 2 February.
    local.tm_mday += days;
    local.tm_isdst = -1;  // let the calendar decide whether that day is in daylight-saving time
    const std::time_t shifted = std::mktime(&local);
    // mktime returns -1 when it cannot represent the date. The fallback adds plain 24-hour days,
    // so the reminder still gets a time, though its local hour may shift.
    if (shifted == static_cast<std::time_t>(-1)) {
        return from + std::chrono::days(days);
    }
    return NotificationClock::from_time_t(shifted) + (from - wholeSeconds);
}

void EnsureChannel() {
    const platform::NotificationChannel channel = NotificationService::GetAndroidChannel();
    const std::vector<platform::NotificationChannel> registered = Service().GetChannels();
    // Channels are matched by identifier alone, so a registered one with other settings counts as
    // present and is not registered again.
    const bool exists = std::any_of(registered.begin(), registered.end(),
                                    [&](const platform::NotificationChannel& c) { return c.id == channel.id; });
    if (!exists) {
        Service().RegisterChannel(channel);
    }
}

}  // namespace

void NotificationService::Initialize() {
    platform::NotificationBatch batch(Service());
    NotificationStrategy strategy;
    strategy.Type = NotificationStrategyTypes::MIXED;
    strategy.CancelExisting = true;
    strategy.Title = DEFAULT_TITLE;
    strategy.Text = DEFAULT_TEXT;
    CreateFromStrategy(strategy);
}

void NotificationService::CreateFromStrategy(const NotificationStrategy& notificationStrategy) {
    platform::NotificationBatch batch(Service());
    EnsureChannel();
    // Cancelling has to come before the loop, or it would remove the reminders just scheduled.
    if (notificationStrategy.CancelExisting) {
        CancelAll();
    }
    for (const int days : ScheduleDays(notificationStrategy.Type)) {
        CreateNotification(notificationStrategy.Title, notificationStrategy.Text, AddLocalDays(Service().Now(), days));
    }
}

void NotificationService::CreateNotification(const std::string& title, const std::string& text,
                                             platform::NotificationTime sendTime) {
    // This method can also be called directly, so it makes sure of the channel itself; within a
    // series the repeated check finds it already there.
    EnsureChannel();
    Service().SendNotification(title, text, sendTime, GetAndroidChannel().id);
}

void NotificationService::CancelAll() {
    EnsureChannel();
    Service().CancelAll();
}

platform::NotificationChannel NotificationService::GetAndroidChannel() {
    const std::string product = platform::Application::productName();
    std::string lower = product;
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    platform::NotificationChannel channel;
    // A product named "My Game" gives the identifier "my gamechannel" and the name "My
    // GameChannel". A changed product name therefore leads to a new channel.
    channel.id = lower + "channel";
    channel.name = product + "Channel";
    channel.description = product + " notifications";
    channel.importance = platform::NotificationImportance::Default;
    channel.group.clear();
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern.clear();
    channel.lockScreenVisibility = platform::LockScreenVisibility::Private;
    return channel;
}
