#pragma once
// The desktop publisher kit: events become JSON lines appended to a local log (nothing leaves the
// machine), haptics rumble through SDL where a device exists. Lines, one per event:
//   {"event":"game-started","level":3,"time":1700000000}
//   {"event":"game-finished","completed":true,"score":120,"level":3,"time":1700000090}
// with "time" in Unix seconds. A log that cannot be written never costs the game: every failed or
// short write (and failed open or close) is counted in failedWrites(), and the first of each run
// of failures is a warning in the log. A short write is taken back, so the log holds whole lines.
#include <filesystem>

#include "platform/services/PublisherKit.h"
#include "platform/services/SdlHaptics.h"

namespace platform {

class LocalPublisherKit : public PublisherKit {
public:
    explicit LocalPublisherKit(std::filesystem::path eventLog);

    void GameStarted(int levelNumber) override;
    void GameFinished(bool completed, int score, int levelNumber) override;
    void Haptic(HapticTypes kind) override;

    const std::filesystem::path& eventLog() const { return _eventLog; }
    // Events that did not reach the log.
    int failedWrites() const { return _failedWrites; }

private:
    bool Append(const std::string& line);

    std::filesystem::path _eventLog;
    SdlHaptics _haptics;
    bool _failing = false;
    int _failedWrites = 0;
};

}  // namespace platform
