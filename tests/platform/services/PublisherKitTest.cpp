// The publisher kit: the recording double the game's tests read, and the local kit's event log.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/LocalPublisherKit.h"
#include "platform/store/TempFolder.h"

namespace {

using platform::HapticTypes;

// Whole seconds since the epoch, with the fraction dropped, so a time stamp taken between two
// calls lies between their results, both ends included.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(ServicesPublisherKit, RecordingKitRecordsEveryCallInOrder) {
    platform::RecordingPublisherKit kit;
    kit.GameStarted(3);
    kit.GameFinished(true, 120, 3);
    kit.GameFinished(false, 0, 2);
    kit.Haptic(HapticTypes::LightImpact);
    kit.Haptic(HapticTypes::Success);
    kit.Haptic(HapticTypes::Failure);
    // Each call becomes one string with its arguments in call order and a bool written as 1 or 0:
    // GameFinished(true, 120, 3) gives "finished 1 120 3".
    EXPECT_EQ(kit.calls, (std::vector<std::string>{"started 3", "finished 1 120 3", "finished 0 0 2",
                                                   "haptic LightImpact", "haptic Success", "haptic Failure"}));
}

TEST(ServicesPublisherKit, LocalKitAppendsOneJsonLinePerEvent) {
    platform::SetLogQuiet(true);
    // Capturing starts before the first kit is built, so the check at the end also covers what a
    // constructor might log.
    platform::LogCapture log;
    store_testing::TempFolder folder;
    const auto file = folder / "events.log";
    const std::int64_t before = NowSeconds();
    // The temporary kit is gone at the end of this statement, so its event has to be in the file
    // without any further call on it.
    platform::LocalPublisherKit(file).GameStarted(3);
    {
        platform::LocalPublisherKit kit(file);  // a later session adds to the same log
        kit.GameFinished(true, 120, 3);
        kit.GameFinished(false, 0, 4);
        // Haptics go to a device or nowhere: nothing in the event log or the debug log.
        for (HapticTypes kind : {HapticTypes::LightImpact, HapticTypes::Success, HapticTypes::Failure}) kit.Haptic(kind);
    }
    const std::int64_t after = NowSeconds();

    std::istringstream lines(store_testing::ReadFile(file));
    std::vector<nlohmann::json> events;
    // A blank or half-written line makes parse throw, which fails the test, so this also proves
    // one whole object per line.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    // Stops the test on a wrong count, because the loop below indexes the three expected objects
    // with the same i.
    ASSERT_EQ(events.size(), 3u);
    const nlohmann::json expected[] = {
        {{"event", "game-started"}, {"level", 3}},
        {{"event", "game-finished"}, {"completed", true}, {"score", 120}, {"level", 3}},
        {{"event", "game-finished"}, {"completed", false}, {"score", 0}, {"level", 4}},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::int64_t time = events[i].at("time").get<std::int64_t>();
        EXPECT_GE(time, before);
        EXPECT_LE(time, after);
        // The time differs on every run, so it is checked against the range and taken out. What is
        // left is compared as a whole object, so an extra field would fail too.
        events[i].erase("time");
        EXPECT_EQ(events[i], expected[i]);
    }
    // Comparing parsed objects ignores the order of the fields, so the raw text is checked as
    // well. With position 0, rfind matches only at the start of the file.
    EXPECT_EQ(store_testing::ReadFile(file).rfind("{\"event\":\"game-started\",\"level\":3,\"time\":", 0), 0u);
    EXPECT_TRUE(log.entries().empty());
}

// A failed write is counted and warned about once per run of failures; the game goes on.
TEST(ServicesPublisherKit, LocalKitReportsEveryEventThatDoesNotReachTheLog) {
    platform::SetLogQuiet(true);
    platform::LogCapture log;
    store_testing::TempFolder folder;
    std::filesystem::create_directory(folder / "a-folder");
    // Two ways to fail: /dev/full can be opened but refuses the data with "no space left", while a
    // folder cannot be opened for writing at all.
    for (const std::filesystem::path& path : {std::filesystem::path("/dev/full"), folder / "a-folder"}) {
        SCOPED_TRACE(path.string());
        // Drops the first path's warning, so the count of one below holds for each path by itself.
        log.Clear();
        platform::LocalPublisherKit kit(path);
        kit.GameStarted(1);
        kit.GameFinished(false, 0, 1);
        // Two events give two failed writes but only one log entry: the count goes up per event,
        // the warning comes once.
        EXPECT_EQ(kit.failedWrites(), 2);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Warning);
        EXPECT_TRUE(log.ContainsText(path.string()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a-folder"));
}

}  // namespace
