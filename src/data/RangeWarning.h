#pragma once
// One warning for a stored or passed value out of range. A damaged save read every frame must not
// flood the log: each kind of value remembers the last bad value it reported and stays quiet while
// the same one comes back.
#include <cstdint>
#include <string_view>

// Logs "{what} {value} is out of range; using {usedInstead}" unless this value was the last one
// reported for `what`.
void WarnOutOfRangeOnce(std::string_view what, std::int64_t value, std::int64_t usedInstead);

// The same for a text: logs "{what} "{value}" is damaged; using "{usedInstead}"" unless this text
// was the last one reported for `what`. The texts are written as a reader can trust them, whatever
// they hold: at most their first 40 bytes (a longer one is marked "..." and its byte length given),
// with every byte outside printable ASCII, a quote and a backslash written as \xNN. So a huge or
// hostile value can neither flood the log nor forge a line of it.
void WarnDamagedTextOnce(std::string_view what, std::string_view value, std::string_view usedInstead);
