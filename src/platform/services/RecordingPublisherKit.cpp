/*
 * Formats each call as one string and appends it to a public vector, so order and arguments can be
 * compared as plain text.
 */
#include <fmt/format.h>

#include "platform/services/PublisherKit.h"

namespace platform {

void RecordingPublisherKit::GameStarted(int levelNumber) { calls.push_back(fmt::format("started {}", levelNumber)); }

void RecordingPublisherKit::GameFinished(bool completed, int score, int levelNumber) {
    // fmt would print a bool as true or false, hence the explicit 1 or 0.
    calls.push_back(fmt::format("finished {} {} {}", completed ? 1 : 0, score, levelNumber));
}

void RecordingPublisherKit::Haptic(HapticTypes kind) { calls.push_back(fmt::format("haptic {}", ToString(kind))); }

}  // namespace platform
