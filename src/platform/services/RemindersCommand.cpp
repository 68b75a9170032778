/*
 * Lists the pending reminders and, on request, posts the due ones. The short entry point hands the
 * real schedule, poster and clock to the full one, which reads the schedule, prints it, posts in
 * fire-time order and only then removes what was posted. Stored titles and texts go through
 * ReminderText before they are printed or posted.
 */
#include "platform/services/RemindersCommand.h"

#include <fmt/format.h>

#include <ctime>
#include <ostream>

#include "platform/services/Application.h"
#include "platform/services/ReminderText.h"
#include "platform/services/Subprocess.h"

namespace platform {
namespace {

// A four-digit year gives 16 characters plus the terminator, well inside the buffer. A time
// localtime_r cannot convert gets a placeholder, so its reminder is still listed.
std::string LocalTime(NotificationTime t) {
    const std::time_t seconds = NotificationClock::to_time_t(t);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "(unknown time)";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

// A notify-send that cannot be started (Run gives -1) and one that exits non-zero both count as
// not shown, so the caller leaves the reminder pending.
bool PostWithNotifySend(const ScheduledNotification& n) {
    // Each argument reaches notify-send as it is (no shell), and "--" ends the options: a title
    // starting with "-" is still a title. The summary is plain text; the body is read as markup.
    return Subprocess::Run({"notify-send", "--app-name=" + Application::productName(), "--", TerminalText(n.title),
                            NotificationBodyText(n.text)}) == 0;
}

int RunRemindersCommand(DesktopNotifications& schedule, bool deliver, std::ostream& out, const ReminderPoster& post,
                        NotificationTime now) {
    const std::vector<ScheduledNotification> pending = schedule.Pending();
    // Tested before the empty case, so a schedule that could not be used is not reported as having
    // no reminders.
    if (!schedule.problem().empty()) {
        out << "The reminders cannot be used now: " << schedule.problem() << ".\n";
        return 1;
    }
    if (pending.empty()) {
        out << "No reminders pending.\n";
        return 0;
    }
    out << fmt::format("{} reminder{} pending:\n", pending.size(), pending.size() == 1 ? "" : "s");
    for (const auto& n : pending)
        out << fmt::format("  {}{}  {}  {}\n", LocalTime(n.fireTime), n.fireTime <= now ? " (due)" : "",
                           TerminalText(n.title), TerminalText(n.text));
    if (!deliver) return 0;

    std::vector<int> delivered;
    int failures = 0;
    for (const auto& n : pending) {
        if (n.fireTime > now) break;  // pending is in fire-time order
        // A failed post does not stop the later ones. With three due and the second failing, the
        // first and third are removed and the exit status is 1.
        if (post(n)) {
            delivered.push_back(n.id);
            out << fmt::format("Delivered: {}  {}\n", LocalTime(n.fireTime), TerminalText(n.title));
        } else {
            ++failures;
            out << fmt::format("Could not deliver \"{}\" (notify-send failed: is a desktop notification service "
                               "running?); it stays pending.\n",
                               TerminalText(n.title));
        }
    }
    if (!delivered.empty() && !schedule.Remove(delivered)) {
        // They would be posted again by the next run.
        out << "The delivered reminders could not be taken off the schedule"
            << (schedule.problem().empty() ? std::string() : ": " + schedule.problem()) << ".\n";
        return 1;
    }
    if (delivered.empty() && failures == 0) out << "None is due yet.\n";
    return failures == 0 ? 0 : 1;
}

// The clock is read once, so the "(due)" marks and the deliveries agree even when posting takes a
// while.
int RunRemindersCommand(bool deliver, std::ostream& out) {
    DesktopNotifications schedule(DesktopNotifications::DefaultFile());
    return RunRemindersCommand(schedule, deliver, out, PostWithNotifySend, NotificationClock::now());
}

}  // namespace platform
