#include "platform/services/PublisherKit.h"

namespace platform {
namespace {

// Until the application sets its kit, events and haptics go nowhere (tests, tools).
class SilentPublisherKit : public PublisherKit {
public:
    void GameStarted(int) override {}
    void GameFinished(bool, int, int) override {}
    void Haptic(HapticTypes) override {}
};

std::unique_ptr<PublisherKit>& CurrentKit() {
    static std::unique_ptr<PublisherKit> kit;
    return kit;
}

}  // namespace

PublisherKit& PublisherKit::Current() {
    auto& kit = CurrentKit();
    if (!kit) kit = std::make_unique<SilentPublisherKit>();
    return *kit;
}

// Setting null goes back to the silent kit.
void PublisherKit::SetCurrent(std::unique_ptr<PublisherKit> kit) { CurrentKit() = std::move(kit); }

const char* ToString(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::LightImpact: return "LightImpact";
        case HapticTypes::Success: return "Success";
        case HapticTypes::Failure: return "Failure";
    }
    return "Unknown";
}

}  // namespace platform
