// `cartguard reminders`: the listing in local time, and delivery of the due reminders, where a
// reminder that cannot be posted stays pending.
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/RemindersCommand.h"
#include "platform/services/Subprocess.h"
#include "platform/store/TempFolder.h"

namespace {

using platform::NotificationTime;
using platform::ScheduledNotification;

// A wall-clock time in the machine's own time zone, as the player would read it.
NotificationTime Local(int year, int month, int day, int hour, int minute) {
    // Zeroed first, so the seconds are 0 and each reminder falls exactly on the minute. Years
    // count from 1900 and months from 0: May 2030 is stored as 130 and 4.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime work out whether summer time applies on that date. A fixed 0
    // would move May times by an hour in zones that observe it.
    tm.tm_isdst = -1;
    return platform::NotificationClock::from_time_t(std::mktime(&tm));
}

class ServicesReminders : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogQuiet(true);
        platform::NotificationChannel channel;
        channel.id = "cartguardchannel";
        schedule.RegisterChannel(channel);
        // The reminders are added as May 10, May 4, May 6, so a listing in time order cannot come
        // from the order of insertion.
        schedule.SendNotification("Week", "Come back!", Local(2030, 5, 10, 18, 30), "cartguardchannel");
        // The title holds two escape characters and a line break, which would colour a terminal
        // and split the listing's line if printed as they are.
        schedule.SendNotification("Day \x1b[31mred\x1b[0m\nline", "It's been long", Local(2030, 5, 4, 9, 7),
                                  "cartguardchannel");
        schedule.SendNotification("Three days", "Hi", Local(2030, 5, 6, 23, 59), "cartguardchannel");
    }

    std::vector<std::string> PendingTitles() {
        std::vector<std::string> titles;
        for (const auto& n : schedule.Pending()) titles.push_back(n.title);
        return titles;
    }

    // Members are built in this order and destroyed in reverse: the schedule's path needs the
    // folder, and the folder outlives the schedule.
    store_testing::TempFolder folder;
    platform::DesktopNotifications schedule{folder / "notifications.json"};
    std::ostringstream out;
    std::vector<std::string> posted;
};

TEST_F(ServicesReminders, ListsThePendingRemindersInLocalTimeWithoutDelivering) {
    const auto post = [&](const ScheduledNotification& n) {
        posted.push_back(n.title);
        return true;
    };
    // At noon on May 5 only the May 4 reminder is due. With false the command just lists, so the
    // post callback must stay unused and the result is 0.
    EXPECT_EQ(platform::RunRemindersCommand(schedule, false, out, post, Local(2030, 5, 5, 12, 0)), 0);

    // Each control character in the title is printed as one space: "Day ", then a space for the
    // escape, gives the two spaces before "[31m". The stored title is not what is checked here.
    EXPECT_EQ(out.str(),
              "3 reminders pending:\n"
              "  2030-05-04 09:07 (due)  Day  [31mred [0m line  It's been long\n"
              "  2030-05-06 23:59  Three days  Hi\n"
              "  2030-05-10 18:30  Week  Come back!\n");
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(schedule.Pending().size(), 3u);
}

TEST_F(ServicesReminders, DeliveringPostsTheDueOnesAndKeepsThoseThatFail) {
    const auto post = [&](const ScheduledNotification& n) {
        posted.push_back(n.title);
        return n.title != "Three days";  // no notification service for this one
    };
    // At midnight on May 7 the reminders of May 4 and May 6 are due. One of them fails to post,
    // and that alone makes the result 1.
    EXPECT_EQ(platform::RunRemindersCommand(schedule, true, out, post, Local(2030, 5, 7, 0, 0)), 1);

    // The callback notes the title before it answers, so this counts attempts, the failed one
    // included.
    EXPECT_EQ(posted.size(), 2u) << "the reminder of May 10 is not due";
    EXPECT_EQ(PendingTitles(), (std::vector<std::string>{"Three days", "Week"}));
    EXPECT_NE(out.str().find("Delivered: 2030-05-04 09:07"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Could not deliver \"Three days\""), std::string::npos) << out.str();

    out.str("");
    posted.clear();
    // A minute later the failed reminder is the only one due; once it is posted the result is 0
    // and only May 10 stays pending.
    EXPECT_EQ(platform::RunRemindersCommand(schedule, true, out, [](const auto&) { return true; },
                                            Local(2030, 5, 7, 0, 1)),
              0);
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Week"}) << "the failed one goes out on the next run";
}

// Titles reach the program as they are: a shell would have run the command substitution.
TEST(ServicesSubprocess, ArgumentsReachTheProgramVerbatim) {
    store_testing::TempFolder folder;
    // A shell would create the file "ran" from this text. The spaces, the semicolon and the
    // trailing "-x" would also show up any splitting into words.
    const std::string trap = "$(touch " + (folder / "ran").string() + "); -x";
    // The program "test" exits with 0 when the two strings around "=" are equal, so 0 means that
    // each argument arrived as one word.
    EXPECT_EQ(platform::Subprocess::Run({"test", trap, "=", trap}), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
    // Unequal strings make "test" exit with 1, and Run passes that status on. A program that
    // cannot be found gives -1, which no exit status can be.
    EXPECT_EQ(platform::Subprocess::Run({"test", "a", "=", "b"}), 1);
    EXPECT_EQ(platform::Subprocess::Run({"cartguard-no-such-program"}), -1);
}

}  // namespace
