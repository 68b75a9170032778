/*
 * Logs a bad value unless it equals the last one logged under the same label, kept in a map that
 * lives as long as the process.
 */
#include "data/RangeWarning.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"

void WarnOutOfRangeOnce(std::string_view what, std::int64_t value, std::int64_t usedInstead) {
    static std::map<std::string, std::int64_t, std::less<>> lastReported;
    const auto found = lastReported.find(what);
    // Two bad values that alternate under one label are logged each time, since just the last one
    // is remembered.
    if (found != lastReported.end() && found->second == value) return;
    lastReported.insert_or_assign(std::string(what), value);
    platform::Debug::LogWarning(fmt::format("{} {} is out of range; using {}", what, value, usedInstead));
}
