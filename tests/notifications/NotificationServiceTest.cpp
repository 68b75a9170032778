// The return reminders: the standing series replaced at each start, the schedules of the three
// strategies, and the game's one channel.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "notifications/NotificationService.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using platform::NotificationTime;

// Mid-January: no daylight-saving change in the following five weeks in common time zones, so a
// calendar day is 24 hours here.
const NotificationTime DAY_0 = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} + 9h + 30min;

// Counts from the fixed DAY_0, not from the service's clock, so Day(3) is the same moment even
// after a test has moved the clock on.
NotificationTime Day(int day) { return DAY_0 + std::chrono::days(day); }

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto service = std::make_unique<platform::MemoryNotifications>();
        // Ownership passes to LocalNotifications below, so this plain pointer is taken first. It
        // is valid only while that service stays the current one.
        _service = service.get();
        // With the clock fixed before anything is scheduled, fire times can be compared for
        // equality.
        _service->SetNow(DAY_0);
        platform::LocalNotifications::SetCurrent(std::move(service));
    }

    // Keeps the order in which Pending lists them. The tests expect ascending times, even where
    // two series are mixed, so they check that order as well.
    std::vector<NotificationTime> FireTimes() {
        std::vector<NotificationTime> times;
        for (const auto& notification : _service->Pending()) {
            times.push_back(notification.fireTime);
        }
        return times;
    }

    static std::vector<NotificationTime> Days(std::initializer_list<int> days) {
        std::vector<NotificationTime> times;
        for (const int day : days) {
            times.push_back(Day(day));
        }
        return times;
    }

    platform::MemoryNotifications* _service = nullptr;
};

TEST_F(NotificationTest, EachStartReplacesTheSeries) {
    NotificationService::Initialize();
    // The second start happens on day 2, so the offsets 1, 3, 7, 14 and 30 give days 3, 5, 9, 16
    // and 32. Leftovers of the first series would appear as extra days such as 7 or 14.
    _service->SetNow(Day(2));
    NotificationService::Initialize();

    EXPECT_EQ(FireTimes(), Days({3, 5, 9, 16, 32}));
    for (const auto& notification : _service->Pending()) {
        EXPECT_EQ(notification.title, "New levels unlocked! Come have some fun now!");
        EXPECT_EQ(notification.text, "It's been long, come back!");
        EXPECT_EQ(notification.channelId, "cartguardchannel");
    }
}

// An empty days list means that nothing may be pending afterwards.
struct ScheduleCase {
    const char* name;
    NotificationStrategyTypes type;
    std::vector<int> days;
};

class NotificationScheduleTest : public NotificationTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(NotificationScheduleTest, StrategyCancelsThenSchedulesItsDays) {
    // Day 4 belongs to none of the schedules, so this entry would stand out if it survived. With
    // an unknown strategy type the expected list is empty, which shows that cancelling happens
    // even when nothing new is scheduled.
    NotificationService::CreateNotification("old", "old", Day(4));
    NotificationStrategy strategy;
    strategy.Type = GetParam().type;
    strategy.Title = "Your cart awaits";
    strategy.Text = "The monsters are back";
    ASSERT_TRUE(strategy.CancelExisting) << "cancelling is the default";
    NotificationService::CreateFromStrategy(strategy);

    // Built by hand because Days takes an initializer list, which a vector cannot be passed as.
    std::vector<NotificationTime> expected;
    for (const int day : GetParam().days) {
        expected.push_back(Day(day));
    }
    EXPECT_EQ(FireTimes(), expected);
    for (const auto& notification : _service->Pending()) {
        EXPECT_EQ(notification.title, "Your cart awaits");
        EXPECT_EQ(notification.text, "The monsters are back");
    }
}

// The last two cases cast numbers that match no strategy, and expect an empty schedule instead of
// a fallback to one of the three. The lambda turns each case's name into the test's suffix, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    NotificationTypes, NotificationScheduleTest,
    ::testing::Values(ScheduleCase{"Short", NotificationStrategyTypes::SHORT, {1, 3, 7}},
                      ScheduleCase{"Long", NotificationStrategyTypes::LONG, {3, 7, 30}},
                      ScheduleCase{"Mixed", NotificationStrategyTypes::MIXED, {1, 3, 7, 14, 30}},
                      ScheduleCase{"Unknown", static_cast<NotificationStrategyTypes>(3), {}},
                      ScheduleCase{"Negative", static_cast<NotificationStrategyTypes>(-1), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationTest, LongWithoutCancelAddsToPending) {
    NotificationService::Initialize();
    NotificationStrategy strategy;
    strategy.Type = NotificationStrategyTypes::LONG;
    strategy.CancelExisting = false;
    strategy.Title = "t";
    strategy.Text = "x";
    NotificationService::CreateFromStrategy(strategy);

    // The start leaves 1, 3, 7, 14, 30 and LONG adds 3, 7, 30. Days 3, 7 and 30 therefore appear
    // twice: equal fire times are kept side by side, not merged.
    EXPECT_EQ(FireTimes(), Days({1, 3, 3, 7, 7, 14, 30, 30}));
    int added = 0;
    for (const auto& notification : _service->Pending()) {
        added += notification.title == "t" ? 1 : 0;
    }
    EXPECT_EQ(added, 3);
}

TEST_F(NotificationTest, ChannelRegisteredOnlyOnce) {
    // Cancelling comes first on purpose: it registers the channel too, so all four calls could
    // have registered it and the count must still be 1.
    NotificationService::CancelAll();
    NotificationService::CreateNotification("a", "b", Day(1));
    NotificationService::Initialize();
    NotificationService::CancelAll();
    EXPECT_EQ(_service->registerCount(), 1);
    ASSERT_EQ(_service->GetChannels().size(), 1u);
    EXPECT_EQ(_service->GetChannels()[0].id, "cartguardchannel");
}

TEST_F(NotificationTest, ChannelFoundByIdentifierAmongOthers) {
    platform::NotificationChannel other;
    other.id = "otherchannel";
    // Placed ahead of the game's own identifier, so a search that looked only at the first channel
    // would miss the match and register a third.
    _service->RegisterChannel(other);
    platform::NotificationChannel sameId;
    sameId.id = "cartguardchannel";
    sameId.name = "registered earlier";
    _service->RegisterChannel(sameId);

    NotificationService::Initialize();
    // Both registrations counted here are the test's own; Initialize adds none, although the
    // existing channel has a different name.
    EXPECT_EQ(_service->registerCount(), 2) << "a channel with the game's identifier exists already";
    EXPECT_EQ(FireTimes().size(), 5u);
}

TEST_F(NotificationTest, ChannelAttributes) {
    NotificationService::CancelAll();
    ASSERT_EQ(_service->GetChannels().size(), 1u);
    // Checks the channel as the game builds it and as the service holds it, so a field lost during
    // registration would show as well.
    for (const platform::NotificationChannel& channel :
         {NotificationService::GetAndroidChannel(), _service->GetChannels()[0]}) {
        EXPECT_EQ(channel.id, "cartguardchannel");
        EXPECT_EQ(channel.name, "CartguardChannel");
        EXPECT_EQ(channel.description, "Cartguard notifications");
        EXPECT_EQ(static_cast<int>(channel.importance), 3);
        EXPECT_TRUE(channel.group.empty());
        EXPECT_FALSE(channel.canBypassDnd);
        EXPECT_FALSE(channel.canShowBadge);
        EXPECT_FALSE(channel.enableLights);
        EXPECT_FALSE(channel.enableVibration);
        EXPECT_TRUE(channel.vibrationPattern.empty());
        EXPECT_EQ(static_cast<int>(channel.lockScreenVisibility), 0);
    }
}

// On the desktop the boot's scheduling costs one read and one write of the reminders file, on a
// first boot and on every later one.
TEST(NotificationFile, EachStartReadsAndWritesTheRemindersFileOnce) {
    store_testing::TempFolder folder;
    auto desktop = std::make_unique<platform::DesktopNotifications>(folder / "notifications.json");
    platform::DesktopNotifications* service = desktop.get();
    platform::LocalNotifications::SetCurrent(std::move(desktop));
    // The loop number doubles as the expected count: after two starts there are two reads and two
    // writes. Saving once per reminder would already give at least five writes on the first pass.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        NotificationService::Initialize();
        EXPECT_EQ(service->fileReads(), start);
        EXPECT_EQ(service->fileWrites(), start);
    }
    // A second service opened on the same file sees what was really stored, not what the first one
    // holds in memory. Five reminders after two starts also show that the series was replaced.
    platform::DesktopNotifications command(folder / "notifications.json");
    EXPECT_EQ(command.Pending().size(), 5u);
    EXPECT_EQ(command.GetChannels().size(), 1u);
    // The current service is dropped while its folder still exists; the plain pointer above must
    // not be used after this.
    platform::LocalNotifications::SetCurrent(nullptr);
}

}  // namespace
