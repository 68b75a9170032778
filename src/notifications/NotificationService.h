#pragma once
// The game's return reminders, over the device's local-notification service on one channel of
// the game's own. Called at every launch and every match end (through the boot scene), so the
// standing series always counts from the latest of them and replaces the one before.
// Keeps no state: the schedule lives in the platform service. Every operation first registers
// the channel if no channel with its identifier exists yet. Initialize and CreateFromStrategy run
// as one batch of the service (LocalNotifications.h): on the desktop, one read and one write of
// the reminders file however many reminders they schedule.
#include <string>

#include "notifications/NotificationStrategy.h"
#include "platform/services/LocalNotifications.h"

class NotificationService {
public:
    NotificationService() = delete;

    static constexpr const char* DEFAULT_TITLE = "New levels unlocked! Come have some fun now!";
    static constexpr const char* DEFAULT_TEXT = "It's been long, come back!";

    // Replaces whatever is pending with the MIXED series.
    static void Initialize();
    // Reminders at the schedule's day offsets from now (local wall-clock time), in ascending order.
    static void CreateFromStrategy(const NotificationStrategy& notificationStrategy);
    static void CreateNotification(const std::string& title, const std::string& text,
                                   platform::NotificationTime sendTime);
    // Cancels every scheduled and shown notification of the game.
    static void CancelAll();
    // Built fresh on every call, from the product name.
    static platform::NotificationChannel GetAndroidChannel();
};
