#pragma once
// Which reminder schedule a series follows: SHORT after 1, 3 and 7 days; LONG after 3, 7 and 30;
// MIXED after 1, 3, 7, 14 and 30. Any other value schedules nothing.
#include <cstdint>

enum class NotificationStrategyTypes : std::int32_t {
    SHORT = 0,
    LONG = 1,
    MIXED = 2,
};
