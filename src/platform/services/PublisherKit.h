#pragma once
// The publisher's kit: game-started / game-finished events and haptic feedback.
// The desktop back end appends events as JSON lines to "events.log" in the data directory
// (nothing leaves the machine) and plays haptics through SDL where a device exists.
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class HapticTypes { LightImpact, Success, Failure };

class PublisherKit {
public:
    virtual ~PublisherKit() = default;
    virtual void GameStarted(int levelNumber) = 0;
    virtual void GameFinished(bool completed, int score, int levelNumber) = 0;
    virtual void Haptic(HapticTypes kind) = 0;

    static PublisherKit& Current();
    static void SetCurrent(std::unique_ptr<PublisherKit> kit);
};

// Test double: records every call in order as text ("started 3", "finished 1 120 3", "haptic Success").
class RecordingPublisherKit : public PublisherKit {
public:
    void GameStarted(int levelNumber) override;
    void GameFinished(bool completed, int score, int levelNumber) override;
    void Haptic(HapticTypes kind) override;
    std::vector<std::string> calls;
};

std::unique_ptr<PublisherKit> MakeLocalPublisherKit();

const char* ToString(HapticTypes kind);

}  // namespace platform
