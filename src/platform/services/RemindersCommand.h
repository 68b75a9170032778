#pragma once
// `cartguard reminders [--deliver]`: the desktop stand-in for the phone showing the game's
// scheduled reminders. Lists the pending ones; with deliver, posts those that are due and removes
// them from the schedule (a reminder that cannot be posted stays pending for the next run).
#include <functional>
#include <iosfwd>

#include "platform/services/DesktopNotifications.h"

namespace platform {

// Shows one reminder on the desktop; false when it could not be shown.
using ReminderPoster = std::function<bool(const ScheduledNotification&)>;

// Posts through `notify-send` (needs a desktop session with a notification daemon): the title
// without control characters as the summary, the text as a markup body that shows as written.
bool PostWithNotifySend(const ScheduledNotification& notification);

// The command as the game's command line runs it: the schedule in the data directory, the real
// clock, notify-send. Returns the process exit status: 0, or 1 when a due reminder could not be
// posted or the schedule could not be used (locked by a run that does not let go, unreadable).
int RunRemindersCommand(bool deliver, std::ostream& out);

// The same over a given schedule, poster and time of day. Fire times print in local time
// ("YYYY-MM-DD HH:MM"); a reminder is due when its fire time is not after `now`.
int RunRemindersCommand(DesktopNotifications& schedule, bool deliver, std::ostream& out, const ReminderPoster& post,
                        NotificationTime now);

}  // namespace platform
