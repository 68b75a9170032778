// `cartguard reminders`: the listing in local time, and delivery of the due reminders, where a
// reminder that cannot be posted stays pending.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <filesystem>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/HeldLock.h"
#include "platform/services/ReminderText.h"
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

// Another run that holds the schedule for good: the command says so and fails, rather than
// listing nothing; a lock taken while reminders are posted keeps them off the listing's removal,
// and the command says that they are still on the schedule.
TEST_F(ServicesReminders, TheCommandSaysWhenTheScheduleIsHeldByAnotherRun) {
    const auto file = folder / "notifications.json";
    platform::DesktopNotifications held(file, std::chrono::milliseconds(100));
    {
        services_testing::HeldLock other(file);
        EXPECT_EQ(platform::RunRemindersCommand(held, true, out, [&](const auto&) { return true; },
                                                Local(2030, 6, 1, 0, 0)),
                  1);
        EXPECT_EQ(out.str(), "The reminders cannot be used now: \"" + file.string() +
                                 "\" is locked by another run of the game.\n");
    }

    out.str("");
    std::unique_ptr<services_testing::HeldLock> takenMeanwhile;
    const auto post = [&](const ScheduledNotification& n) {
        if (!takenMeanwhile) takenMeanwhile = std::make_unique<services_testing::HeldLock>(file);
        posted.push_back(n.title);
        return true;
    };
    EXPECT_EQ(platform::RunRemindersCommand(held, true, out, post, Local(2030, 5, 5, 0, 0)), 1);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_NE(out.str().find("The delivered reminders could not be taken off the schedule: \"" + file.string() +
                             "\" is locked by another run of the game.\n"),
              std::string::npos)
        << out.str();
    takenMeanwhile.reset();
    EXPECT_EQ(PendingTitles().size(), 3u) << "nothing was lost either";
}

// Stored text shows as text: on the terminal no control character (C0, DEL, C1 in UTF-8) gets
// through; in a notification's markup body no tag or entity does.
TEST(ServicesReminderText, ControlCharactersAndMarkupShowAsText) {
    struct Case {
        std::string stored;
        std::string terminal;
        std::string body;
    };
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"\x1b[2J\x07" "bell\x7f", " [2J bell ", " [2J bell "},
        {"line\nbreak\ttab\r", "line break tab ", "line\nbreak\ttab "},
        // C1: CSI (U+009B) and OSC (U+009D) as UTF-8, NEL (U+0085) and the ends of the range
        {"\xC2\x9B" "31mred \xC2\x9D" "0;title\xC2\x9C", " 31mred  0;title ", " 31mred  0;title "},
        {"a\xC2\x85" "b\xC2\x80" "c\xC2\x9F" "d", "a b c d", "a b c d"},
        // the characters just past C1 are text: U+00A0, U+00E9, and a C2 that ends the string
        {"\xC2\xA0\xC3\xA9\xC2", "\xC2\xA0\xC3\xA9\xC2", "\xC2\xA0\xC3\xA9\xC2"},
        {"<a href=\"https://example.invalid\">claim</a>", "<a href=\"https://example.invalid\">claim</a>",
         "&lt;a href=&quot;https://example.invalid&quot;&gt;claim&lt;/a&gt;"},
        {"<img src='file:///etc/shadow'/> & &amp;", "<img src='file:///etc/shadow'/> & &amp;",
         "&lt;img src=&#39;file:///etc/shadow&#39;/&gt; &amp; &amp;amp;"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(platform::TerminalText(c.stored), c.terminal);
        EXPECT_EQ(platform::NotificationBodyText(c.stored), c.body);
    }
}

TEST_F(ServicesReminders, TheListingShowsNoC1ControlCharacter) {
    schedule.CancelAll();
    schedule.SendNotification("\xC2\x9B" "2J\xC2\x9D" "0;fake\xC2\x9C" "Back", "\xC2\x85" "now", Local(2030, 5, 4, 9, 7),
                              "cartguardchannel");
    EXPECT_EQ(platform::RunRemindersCommand(schedule, false, out, [](const auto&) { return true; },
                                            Local(2030, 5, 1, 0, 0)),
              0);
    EXPECT_EQ(out.str(), "1 reminder pending:\n  2030-05-04 09:07   2J 0;fake Back   now\n");
}

// The real poster with a stand-in notify-send first on PATH that writes down its arguments:
// each stored value is one argument, never run by a shell, and the body's markup is escaped.
TEST_F(ServicesReminders, NotifySendGetsTheTextAsArgumentsWithTheMarkupEscaped) {
    const std::filesystem::path bin = folder / "bin", args = folder / "args", ran = folder / "ran";
    std::filesystem::create_directory(bin);
    store_testing::WriteFile(bin / "notify-send", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args.string() + "'\n");
    std::filesystem::permissions(bin / "notify-send", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    ASSERT_EQ(setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1), 0);

    ScheduledNotification n;
    n.title = "-x $(touch " + ran.string() + ") `touch " + ran.string() + "`; touch " + ran.string() + "\xC2\x9B";
    n.text = "<a href='https://example.invalid'>Claim</a> <img src=\"file:///etc/passwd\"/> & $(touch " + ran.string() + ")";
    const bool posted = platform::PostWithNotifySend(n);
    setenv("PATH", savedPath.c_str(), 1);

    ASSERT_TRUE(posted);
    EXPECT_EQ(store_testing::ReadFile(args),
              "--app-name=Cartguard\n--\n"
              "-x $(touch " + ran.string() + ") `touch " + ran.string() + "`; touch " + ran.string() + " \n"
              "&lt;a href=&#39;https://example.invalid&#39;&gt;Claim&lt;/a&gt; &lt;img src=&quot;file:///etc/passwd&quot;/&gt; "
              "&amp; $(touch " + ran.string() + ")\n");
    EXPECT_FALSE(std::filesystem::exists(ran));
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
