#pragma once
// One warning for a stored or passed value out of range. A damaged save read every frame must not
// flood the log: each kind of value remembers the last bad value it reported and stays quiet while
// the same one comes back.
#include <cstdint>
#include <string_view>

// Logs "{what} {value} is out of range; using {usedInstead}" unless this value was the last one
// reported for `what`.
void WarnOutOfRangeOnce(std::string_view what, std::int64_t value, std::int64_t usedInstead);
