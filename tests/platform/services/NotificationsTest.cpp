// Local notifications on both back ends: the memory service the game's tests use, and the desktop
// schedule file shared with the reminders command (round trip, atomic replacement, damaged files).
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using platform::NotificationChannel;
using platform::NotificationTime;

// A fixed instant, 08:00 UTC on a whole second, so that the expected times do not depend on the
// clock.
const NotificationTime T0 = std::chrono::sys_days{std::chrono::year{2031} / 3 / 14} + 8h;

// Keeps the order Pending returns, so comparing the result checks the order as well as the
// contents.
std::vector<std::string> Titles(platform::LocalNotifications& service) {
    std::vector<std::string> titles;
    for (const auto& n : service.Pending()) titles.push_back(n.title);
    return titles;
}

// Each call returns a new channel with the same id, which lets a test register the same channel
// twice with changed fields.
NotificationChannel GameChannel() {
    NotificationChannel c;
    c.id = "cartguardchannel";
    c.name = "CartguardChannel";
    c.description = "Cartguard notifications";
    return c;
}

// Pending order, channel replacement and cancelling, the same on both back ends.
void ExpectScheduleBehaviour(platform::LocalNotifications& service) {
    // The id decides what counts as the same channel: the second registration replaces the first,
    // leaving one entry with the new name.
    service.RegisterChannel(GameChannel());
    NotificationChannel renamed = GameChannel();
    renamed.name = "Renamed";
    service.RegisterChannel(renamed);
    ASSERT_EQ(service.GetChannels().size(), 1u);
    EXPECT_EQ(service.GetChannels()[0].name, "Renamed");

    // Sent latest first, so an implementation that merely appends fails. The two at T0 + 24h must
    // stay in the order they were sent.
    const int late = service.SendNotification("in a week", "t", T0 + 7 * 24h, "cartguardchannel");
    const int early = service.SendNotification("tomorrow", "t", T0 + 24h, "cartguardchannel");
    const int tie = service.SendNotification("also tomorrow", "t", T0 + 24h, "cartguardchannel");
    EXPECT_NE(late, early);
    EXPECT_NE(early, tie);
    EXPECT_EQ(Titles(service), (std::vector<std::string>{"tomorrow", "also tomorrow", "in a week"}));

    service.CancelAll();
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(service.GetChannels().size(), 1u) << "cancelling keeps the channel";
}

TEST(ServicesNotifications, MemoryServiceKeepsTheScheduleInFireTimeOrder) {
    platform::MemoryNotifications service;
    ExpectScheduleBehaviour(service);
    // Registrations are counted, not channels: two calls, though only one channel remains.
    EXPECT_EQ(service.registerCount(), 2);
}

class ServicesDesktopNotifications : public ::testing::Test {
protected:
    void SetUp() override { platform::SetLogQuiet(true); }
    // Must stay declared before the path below, whose initialiser uses it; members are initialised
    // in declaration order.
    store_testing::TempFolder folder;
    std::filesystem::path file = folder / "notifications.json";
    platform::LogCapture log;
};

TEST_F(ServicesDesktopNotifications, BehavesAsTheMemoryService) {
    platform::DesktopNotifications service(file);
    ExpectScheduleBehaviour(service);
    // The schedule file does not exist when the service starts, and that counts as an empty
    // schedule, not as something to log.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ServicesDesktopNotifications, AnotherProcessSeesTheSameScheduleThroughTheFile) {
    NotificationChannel channel = GameChannel();
    // Fills the fields GameChannel leaves alone, so that the comparison after reading back covers
    // them too.
    channel.importance = platform::NotificationImportance::High;
    channel.group = "reminders";
    channel.canBypassDnd = channel.canShowBadge = channel.enableLights = channel.enableVibration = true;
    channel.vibrationPattern = {0, 250, 100, 250};
    channel.lockScreenVisibility = platform::LockScreenVisibility::Secret;
    // Multi-byte UTF-8, quotes and a newline all have to survive the JSON. The literal is split
    // after \xA9 because a hex escape takes in every hex digit that follows, and the next letter,
    // b, is one.
    const std::string title = "Nouveaux niveaux d\xC3\xA9" "bloqu\xC3\xA9s ! \xF0\x9F\x8E\xAE \"quoted\"\n";
    int firstId = 0;
    {
        platform::DesktopNotifications game(file);
        game.RegisterChannel(channel);
        game.SendNotification("later", "b", T0 + 48h, channel.id);
        // Sent second but due first, so it must come back as pending[0]. The extra 500 ms is lost
        // in the file: T0 + 24h + 0.5 s is read back as T0 + 24h.
        firstId = game.SendNotification(title, "It's been long, come back!", T0 + 24h + 500ms, channel.id);
    }
    platform::DesktopNotifications command(file);
    ASSERT_EQ(command.GetChannels().size(), 1u);
    const NotificationChannel back = command.GetChannels()[0];
    EXPECT_EQ(back.id, channel.id);
    EXPECT_EQ(back.name, channel.name);
    EXPECT_EQ(back.description, channel.description);
    EXPECT_EQ(back.importance, channel.importance);
    EXPECT_EQ(back.group, channel.group);
    EXPECT_TRUE(back.canBypassDnd && back.canShowBadge && back.enableLights && back.enableVibration);
    EXPECT_EQ(back.vibrationPattern, channel.vibrationPattern);
    EXPECT_EQ(back.lockScreenVisibility, channel.lockScreenVisibility);

    const auto pending = command.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, firstId);
    EXPECT_EQ(pending[0].title, title);
    EXPECT_EQ(pending[0].text, "It's been long, come back!");
    EXPECT_EQ(pending[0].channelId, channel.id);
    EXPECT_EQ(pending[0].fireTime, T0 + 24h) << "kept to the second";

    // Removes the notification with the newer identifier. "later" was sent before it, so a counter
    // rebuilt from what is still pending could hand out firstId again; the next identifier has to
    // come from the stored counter.
    command.Remove({firstId});
    platform::DesktopNotifications gameAgain(file);
    EXPECT_EQ(Titles(gameAgain), std::vector<std::string>{"later"});
    const int next = gameAgain.SendNotification("next", "c", T0, channel.id);
    EXPECT_GT(next, firstId) << "identifiers are not handed out twice";

    // Replaced whole each time: the folder holds the schedule and its lock, no temporary file.
    EXPECT_EQ(folder.NamesStartingWith(""), (std::vector<std::string>{"notifications.json", "notifications.json.lock"}));
    EXPECT_TRUE(nlohmann::json::accept(store_testing::ReadFile(file)));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ServicesDesktopNotifications, ADamagedFileIsMovedAsideAndCountsAsEmpty) {
    // Shows that the field names and layout used in the broken samples are accepted, so those are
    // not refused merely for a mistake in the test's own format.
    const std::string good = R"({"nextId": 2, "channels": [], "pending": [{"id": 1, "channelId": "c",
        "title": "t", "text": "x", "fireTime": 1900000000}]})";
    // One wrong value condemns the whole file, even beside valid entries. The numeric samples sit
    // just outside the range: identifier 2147483648 is one more than an int holds, 0 is one below
    // the lowest, and counter 2147483649 is one more than NextNotificationId leaves after giving
    // out the largest int.
    const std::string bad[] = {
        R"({"nextId": 2, "channels": [], "pending": [{"id": 1, "chan)",  // cut off mid-write
        "\xFF\xFE garbage",
        R"({"nextId": 2, "channels": {}, "pending": []})",                                  // a list of the wrong kind
        R"({"nextId": 2, "channels": [], "pending": [{"id": "1", "channelId": "c", "title": "t", "text": "x", "fireTime": 1}]})",
        R"({"nextId": 2, "channels": [], "pending": [{"id": 1, "channelId": "c", "title": "t", "text": "x", "fireTime": 99999999999999}]})",
        R"({"nextId": 2, "channels": [{"id": "c", "name": "n", "description": "d", "importance": 7, "group": "",
            "canBypassDnd": false, "canShowBadge": false, "enableLights": false, "enableVibration": false,
            "vibrationPattern": [], "lockScreenVisibility": 0}], "pending": []})",  // no such importance
        R"({"nextId": 2147483649, "channels": [], "pending": []})",                       // past the counter's limit
        R"({"nextId": 2, "channels": [], "pending": [{"id": 2147483648, "channelId": "c", "title": "t", "text": "x", "fireTime": 1}]})",
        R"({"nextId": 2, "channels": [], "pending": [{"id": 0, "channelId": "c", "title": "t", "text": "x", "fireTime": 1}]})",
        R"({"nextId": 9, "channels": [], "pending": [{"id": 4, "channelId": "c", "title": "t", "text": "x", "fireTime": 1},
            {"id": 4, "channelId": "c", "title": "u", "text": "x", "fireTime": 2}]})",      // one identifier twice
        R"({"nextId": 2, "channels": [{"id": "c", "name": "n", "description": "d", "importance": 3, "group": "",
            "canBypassDnd": false, "canShowBadge": false, "enableLights": false, "enableVibration": true,
            "vibrationPattern": [100, -5], "lockScreenVisibility": 0}], "pending": []})",  // a negative vibration step
    };
    store_testing::WriteFile(file, good);
    ASSERT_EQ(platform::DesktopNotifications(file).Pending().size(), 1u) << "the well-formed file reads";

    std::size_t movedAside = 0;
    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes);
        store_testing::WriteFile(file, bytes);
        // Cleared on each pass so that the single expected entry belongs to this sample alone.
        log.Clear();
        platform::DesktopNotifications service(file);

        EXPECT_TRUE(service.Pending().empty());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
        EXPECT_TRUE(log.ContainsText("\"" + file.string() + "\" is damaged"));
        const auto aside = folder.NamesStartingWith("notifications.json.corrupt-");
        // The count grows by one on each pass, which proves that a later damaged file does not
        // overwrite one moved aside earlier.
        ASSERT_EQ(aside.size(), ++movedAside);
        bool kept = false;
        // Searches all the moved files for the exact bytes, as nothing here says which name
        // belongs to this pass.
        for (const auto& name : aside) kept = kept || store_testing::ReadFile(folder / name) == bytes;
        EXPECT_TRUE(kept);

        // The schedule stays usable after the damage: sending starts a new file at the original
        // path.
        service.SendNotification("fresh", "x", T0, "c");
        EXPECT_EQ(Titles(service), std::vector<std::string>{"fresh"});
    }
}

// The game's scheduling at boot is one batch: one read, one write, whatever it does inside.
TEST_F(ServicesDesktopNotifications, ABatchReadsTheFileOnceAndWritesItOnce) {
    platform::DesktopNotifications service(file);
    EXPECT_TRUE(service.Pending().empty());
    // Constructing the service reads nothing; the one read comes from Pending.
    EXPECT_EQ(service.fileReads(), 1);
    EXPECT_EQ(service.fileWrites(), 0) << "a read changes nothing";
    service.RegisterChannel(GameChannel());
    EXPECT_EQ(service.fileReads(), 2) << "outside a batch each call reads afresh";
    EXPECT_EQ(service.fileWrites(), 1);
    const std::string before = store_testing::ReadFile(file);

    service.BeginBatch();
    // The channel registered above is already there, so this only looks it up; inside the batch
    // the lookup shares the batch's single read.
    if (service.GetChannels().empty()) service.RegisterChannel(GameChannel());
    service.CancelAll();
    for (int day = 1; day <= 5; ++day) service.SendNotification("day " + std::to_string(day), "t", T0 + day * 24h, "cartguardchannel");
    {
        // Leaving this scope ends only the inner batch. The file must stay as it was until the
        // outer EndBatch.
        platform::NotificationBatch nested(service);
        service.SendNotification("nested", "t", T0, "cartguardchannel");
    }
    // Changes not yet written are visible to the service itself: five days plus the nested one.
    EXPECT_EQ(service.Pending().size(), 6u);
    EXPECT_EQ(store_testing::ReadFile(file), before) << "nothing written before the batch ends";
    EXPECT_TRUE(service.EndBatch());
    // The whole batch, with its lookups and seven changes, adds one read (2 to 3) and one write (1
    // to 2).
    EXPECT_EQ(service.fileReads(), 3);
    EXPECT_EQ(service.fileWrites(), 2);

    platform::DesktopNotifications other(file);
    EXPECT_EQ(other.Pending().size(), 6u);
    EXPECT_EQ(other.GetChannels().size(), 1u);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ServicesDesktopNotifications, AScheduleThatCannotBeSavedIsReported) {
    // A plain file where a folder is needed makes saving fail even for root, whom file permissions
    // would not stop.
    store_testing::WriteFile(folder / "not-a-folder", "x");
    platform::DesktopNotifications service(folder / "not-a-folder" / "notifications.json");
    service.BeginBatch();
    service.SendNotification("lost", "t", T0, "cartguardchannel");
    EXPECT_FALSE(service.EndBatch());
    // Has to be an ASSERT: back() on an empty list is undefined.
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().back().level, platform::LogLevel::Error);
    EXPECT_TRUE(log.ContainsText("cannot be saved")) << log.entries().back().message;
    EXPECT_EQ(store_testing::ReadFile(folder / "not-a-folder"), "x");
}

// Identifiers at the 32-bit limit: never negative, never one already pending.
TEST(ServicesNotificationIds, StayPositiveAndUniqueAtTheLimit) {
    // Held in 64 bits because the counter may go one past the largest int, which an int could not
    // represent.
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    struct Case {
        std::int64_t next;
        std::vector<int> pending;
        int id;
        std::int64_t nextAfter;
    };
    // A usable counter is given out as it is: 7 stays 7 although 3 is free. If it is below 1,
    // above the largest int or already pending, the lowest free identifier is taken: with 1, 2, 4
    // and the largest int pending, that is 3. The counter then becomes the identifier plus one.
    const Case cases[] = {
        {1, {}, 1, 2},
        {7, {1, 2}, 7, 8},
        {kMax - 1, {}, static_cast<int>(kMax - 1), kMax},
        {kMax, {}, static_cast<int>(kMax), kMax + 1},
        {kMax + 1, {}, 1, 2},
        {kMax + 1, {1, 2, 4, static_cast<int>(kMax)}, 3, 4},
        {kMax + 50, {2}, 1, 2},
        {3, {1, 3}, 2, 3},  // the counter stands on a pending one (after a wrap)
        {0, {}, 1, 2},
        {-9, {1}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.next));
        std::vector<platform::ScheduledNotification> pending;
        for (const int id : c.pending) pending.push_back({id, "c", "t", "x", T0});
        // A copy, since the function moves the counter on through its argument and the case is
        // const.
        std::int64_t next = c.next;
        EXPECT_EQ(platform::NextNotificationId(next, pending), c.id);
        EXPECT_EQ(next, c.nextAfter);
    }
}

TEST_F(ServicesDesktopNotifications, AScheduleAtTheIdentifierLimitGoesOn) {
    // The stored counter, 2147483646, is free but lies below the highest pending identifier, so it
    // is not used. Counting on from 2147483647 passes the limit and starts again at the lowest
    // free: 1 is pending, which gives 2, then 3 and 4.
    store_testing::WriteFile(file, R"({"nextId": 2147483646, "channels": [], "pending": [
        {"id": 2147483647, "channelId": "c", "title": "last", "text": "x", "fireTime": 1900000000},
        {"id": 1, "channelId": "c", "title": "first", "text": "x", "fireTime": 1900000000}]})");
    std::vector<int> ids;
    {
        platform::DesktopNotifications service(file);
        service.RegisterChannel(GameChannel());
        for (int i = 0; i < 3; ++i) ids.push_back(service.SendNotification("new", "x", T0, "cartguardchannel"));
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4})) << "past the highest pending one the counter starts again at the lowest free";
    // A second service reads what the first one saved, which shows that the wrapped counter and
    // identifiers are not taken for damage; two old and three new make five.
    platform::DesktopNotifications again(file);
    EXPECT_EQ(again.Pending().size(), 5u) << "the file still reads";
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

}  // namespace
